// The main window as it opens.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "form1_fixture.h"
#include "ui/main/start_button.h"
#include "ui/picture.h"
#include "ui/twips.h"

namespace veskor::testing {
namespace {

// LayTraps is not called here, so these values come from the window's own start-up, before any key
// is pressed.
TEST_F(Form1Test, OpensWithThirtyTrapsAndTheReadingAroundTheStart)
{
    EXPECT_EQ(form->windowTitle(), QString("ВЕСКОРЬ"));
    EXPECT_EQ(Kolmin(), "30");
    EXPECT_EQ(form->field.trapcount, 30);
    // Start-up laid its 30 traps from the source: 60 draws, all on column 29, row 0.
    EXPECT_EQ(random->draws, 60u);
    // The cell is a mark and not a tally: 30 traps fell on it and it still holds 1, while
    // trapcount stays 30.
    EXPECT_EQ(form->field.trapmap[29][0], 1);
    // The token starts at column 13, row 28, sixteen columns from the trapped cell, so the
    // detector finds no neighbour.
    EXPECT_EQ(form->field.ReadDetector(), 0);
    EXPECT_EQ(Minrad(), "0");
}

// The comparisons allow no tolerance: a start position that differs in its last bit fails.
TEST_F(Form1Test, StartPositionIsReadFromTheTokenAsExactSinglePrecisionMillimetres)
{
    EXPECT_EQ(form->field.startx, kStartX);
    EXPECT_EQ(form->field.starty, kStartY);
    EXPECT_EQ(form->field.tokenx, form->field.startx);
    EXPECT_EQ(form->field.tokeny, form->field.starty);
    EXPECT_EQ(form->kvorlik->LeftTwips(), 3912);
    EXPECT_EQ(form->kvorlik->TopTwips(), 8220);
}

TEST_F(Form1Test, WritingTheStartPositionAndReadingItBackGivesTheSameValues)
{
    // The move at the end of each pass takes the token elsewhere, so the next pass has to place it
    // afresh; without it, later passes would read back a position that never changed. ASSERT ends
    // the test at the first mismatch.
    for (int k = 0; k < 50; ++k) {
        form->kvorlik->Move(form->field.startx, form->field.starty);
        ASSERT_EQ(form->kvorlik->Left(), kStartX);
        ASSERT_EQ(form->kvorlik->Top(), kStartY);
        form->kvorlik->Move(kColumn0X + k, 10.0f + k); // anywhere else in between
    }
}

// Each Tab goes on from where the last one left the focus, so the order of the presses matters.
// The ring has five stops and closes on the field; another focusable control in it would break the
// sequence.
TEST_F(Form1Test, FocusStartsOnTheFieldAndOneTabReachesTheStartButton)
{
    EXPECT_EQ(QApplication::focusWidget(), form->pole);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->start);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Command1);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Command2);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->Command3);
    Press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form->pole);
}

// NoFocus rules out both Tab and a click, so a click on a label cannot take the arrow keys away
// from the field.
TEST_F(Form1Test, LabelsNeverTakeTheFocus)
{
    for (QLabel* label : {form->minrad, form->kolmin, form->Label3, form->Label4})
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

TEST_F(Form1Test, ControlsStandWhereTheLayoutPutsThem)
{
    const auto pole = form->pole->geometry();
    const std::vector<std::pair<QWidget*, QRect>> places = {
        {form->pole, TwipsRect(0, 0, 8504, 8504)},
        {form->start, TwipsRect(8520, 0, 2055, 735)},
        {form->minrad, TwipsRect(9120, 840, 735, 615)},
        {form->Label3, TwipsRect(8520, 1560, 2055, 735)},
        {form->kolmin, TwipsRect(8760, 2760, 1575, 615)},
        {form->Label4, TwipsRect(8520, 3480, 1935, 1095)},
        {form->Command1, TwipsRect(8520, 4800, 2175, 615)},
        {form->Command2, TwipsRect(8520, 5520, 2175, 615)},
        {form->Command3, TwipsRect(8640, 6600, 1935, 1695)},
    };
    for (auto [widget, rect] : places)
        EXPECT_EQ(widget->geometry(), rect) << widget->metaObject()->className();
    // Given in plain pixels, this does not depend on TwipsRect: at 15 twips a pixel, 8504 / 15 =
    // 566.9, which rounds to 567.
    EXPECT_EQ(pole, QRect(0, 0, 567, 567));
    EXPECT_EQ(form->size(), QSize(708, 569));
    EXPECT_EQ(form->minimumSize(), form->maximumSize()); // fixed size
    // The marker and the token are children of the field, so their geometry counts from its outer
    // corner; the contents rectangle's corner adds the width of the frame.
    const QPoint inner = form->pole->contentsRect().topLeft();
    EXPECT_EQ(form->Picture1->geometry(), QRect(inner, QSize(49, 46)));
    // The token's 3912 and 8220 twips become 260.8, rounded to 261, and 548 pixels.
    EXPECT_EQ(form->kvorlik->geometry(), QRect(inner + QPoint(261, 548), QSize(19, 19)));
}

TEST(Pictures, EveryPictureOfTheMainWindowLoadsAtItsOwnSize)
{
    const std::vector<std::pair<const char*, QSize>> pictures = {
        {"pole", {570, 570}}, {"home", {49, 46}},   {"kvorlik", {20, 20}},    {"start", {139, 45}},
        {"save", {139, 45}},  {"load", {139, 45}},  {"backstory", {109, 85}}, {"icon", {44, 41}},
        {"icon14", {14, 14}}, {"icon16", {16, 16}}, {"icon22", {22, 22}},     {"icon24", {24, 24}},
        {"icon32", {32, 32}}};
    // EXPECT lets the loop run on, so one run names every picture of the wrong size.
    for (auto [name, size] : pictures)
        EXPECT_EQ(LoadPicture(name).size(), size) << name;
}

// Qt paints siblings in the order of the child list, later ones on top. At column 0, row 0 the
// token lies about 15 pixels across and 19 down, within the marker's 49 x 46, so the order decides
// which is seen.
TEST_F(Form1Test, HomeMarkerLiesAboveTheToken)
{
    const QObjectList& children = form->pole->children();
    EXPECT_GT(children.indexOf(form->Picture1), children.indexOf(form->kvorlik));
}

TEST_F(Form1Test, WindowHasACloseBoxOnly)
{
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(Form1Test, FontsHaveTheirPointSizes)
{
    // Sizes are read with pointSizeF because the whole-number pointSize cannot hold 13.5.
    EXPECT_DOUBLE_EQ(form->minrad->font().pointSizeF(), 24);
    EXPECT_DOUBLE_EQ(form->kolmin->font().pointSizeF(), 18);
    EXPECT_DOUBLE_EQ(form->Label3->font().pointSizeF(), 13.5);
    EXPECT_DOUBLE_EQ(form->Label4->font().pointSizeF(), 13.5);
    EXPECT_EQ(form->Label3->text(), QString("количество ловушек рядом"));
    EXPECT_EQ(form->Label4->text(), QString("количество ловушек на уровне"));
    EXPECT_EQ(form->Command3->text(), QString("предистория"));
}

TEST_F(Form1Test, ButtonsShowTheirPicturesAtTheirOwnSize)
{
    // A button shrinks an icon larger than its iconSize, so these must equal the pictures' own
    // sizes.
    EXPECT_EQ(form->start->iconSize(), QSize(139, 45));
    EXPECT_EQ(form->Command1->iconSize(), QSize(139, 45));
    EXPECT_EQ(form->Command2->iconSize(), QSize(139, 45));
    EXPECT_EQ(form->Command3->iconSize(), QSize(109, 85));
    EXPECT_FALSE(form->start->icon().isNull());
    EXPECT_FALSE(form->windowIcon().isNull());
    // The icon's own 16 px drawing serves the title bar; the 44 x 41 picture every larger size.
    const QList<QSize> sizes = form->windowIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(16, 16))) << sizes.size();
    EXPECT_TRUE(sizes.contains(QSize(44, 41))) << sizes.size();
}

} // namespace
} // namespace veskor::testing
