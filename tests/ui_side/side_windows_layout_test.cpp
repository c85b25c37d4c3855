// How the side windows look when shown: frames, places, controls, pictures and the backstory.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QResource>
#include <QScrollBar>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "ui/picture_pixels.h"
#include "ui/side/form3.h"
#include "ui/side/form4.h"
#include "ui/side/form5.h"
#include "ui/side/side_windows.h"

namespace veskor {
namespace {

using Show = std::function<QWidget*(SideWindows&)>;

// The window is shown first and fetched after, because the getter answers null until there is a
// window. The three Show helpers return a plain QWidget, so one table can drive windows of
// different classes; SideWindows still manages what they return.
QWidget* ShowForm3(SideWindows& sides)
{
    sides.ShowGameOver();
    return sides.GameOver();
}
QWidget* ShowForm4(SideWindows& sides)
{
    sides.ShowVictory();
    return sides.Victory();
}
QWidget* ShowForm5(SideWindows& sides)
{
    sides.ShowBackstory();
    return sides.Backstory();
}

// Reads the resource as UTF-8. A failed open is recorded without stopping, since a gtest ASSERT
// cannot be used in a function that returns a value; the text then comes back empty and the
// callers' own checks fail as well.
QString BackstoryFile()
{
    QFile file(QStringLiteral(":/text/backstory.txt"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << "the backstory is not in the resources";
    return QString::fromUtf8(file.readAll());
}

TEST(SideWindowResources, EveryPictureAndTheBackstoryAreLinkedIn)
{
    // Three names at two scales make six pictures. "victory" with "@2x" gives the base
    // ":/pictures/victory@2x", which is looked up as .argb first and as .png only if there is no
    // such resource.
    for (const char* name : {"gameover", "victory", "icon"}) {
        for (const char* scale : {"", "@2x"}) {
            // A PNG, or raw pixels for a picture the main window's first frame shows too.
            const QString base = QStringLiteral(":/pictures/%1%2").arg(name, scale);
            const QResource raw(base + QStringLiteral(".argb"));
            if (raw.isValid()) {
                // Being linked in is not enough: the bytes also have to make an image.
                EXPECT_FALSE(PixelsView(raw.data(), raw.size()).isNull()) << base.toStdString();
                continue;
            }
            const QString path = base + QStringLiteral(".png");
            // Existence and decoding are checked apart, so a failure tells a picture left out of
            // the resources from one that is there but cannot be decoded.
            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
            EXPECT_FALSE(QPixmap(path).isNull()) << path.toStdString();
        }
    }
    EXPECT_FALSE(BackstoryFile().isEmpty());
}

// What one side window must look like. The client rectangle is in screen coordinates and leaves
// out the title bar and border; its size also serves as the expected minimum and maximum size.
struct WindowCase {
    const char* name;
    Show show;
    QString caption;
    QRect client;
    QString accessibleName;
};

// Shared by both frame tests. They walk it with one SideWindows object, so the earlier windows are
// still open while the later ones are checked.
const WindowCase kWindows[] = {
    {"Form3",
     ShowForm3,
     QStringLiteral("game over"),
     {129, 152, 802, 403},
     QStringLiteral("конец игры")},
    {"Form4", ShowForm4, QStringLiteral("ПОБЕДА"), {117, 177, 799, 400}, QStringLiteral("победа")},
    {"Form5",
     ShowForm5,
     QStringLiteral("ПРЕДИСТОРИЯ"),
     {269, 228, 500, 370},
     QStringLiteral("окно предыстории")},
};

TEST(SideWindowFrames, EachWindowHasItsCaptionAndItsClientAreaAtItsPlace)
{
    // The owner is declared before the SideWindows that gets its address, so it is destroyed after
    // it. It is not shown here: the side windows must become visible without it.
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.show(sides);
        // A fatal check, because the lines below dereference the pointer.
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(window->isWindow());
        EXPECT_EQ(window->windowTitle(), c.caption);
        EXPECT_EQ(window->accessibleName(), c.accessibleName);
        EXPECT_EQ(window->geometry(), c.client);
        // Maps the client area's own origin to the screen, a second route to the same place: for
        // Form3 both this and the geometry must give (129, 152).
        EXPECT_EQ(window->mapToGlobal(QPoint(0, 0)), c.client.topLeft());
        EXPECT_EQ(window->rect().size(), c.client.size());
    }
}

TEST(SideWindowFrames, EachWindowHasAFixedSizeACloseBoxAndTheGamesIcon)
{
    // The game's 44 x 41 icon picture, which the icon hands out among its drawings of other sizes.
    const QResource iconFile(QStringLiteral(":/pictures/icon.argb"));
    // The reference image must not be null: its size is what the icon is asked for below.
    const QImage iconPicture = PixelsView(iconFile.data(), iconFile.size());
    ASSERT_FALSE(iconPicture.isNull());
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    for (const WindowCase& c : kWindows) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.show(sides);
        // Equal minimum and maximum sizes are what keeps the player from resizing the window; for
        // Form5 both are 500 x 370.
        EXPECT_EQ(window->minimumSize(), c.client.size());
        EXPECT_EQ(window->maximumSize(), c.client.size());
        const Qt::WindowFlags flags = window->windowFlags();
        // This hint switches off the default title bar buttons, so the title and the close box
        // have to be asked for by name, and the two other buttons stay away.
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // With this attribute a close destroys the window while a mere hide keeps it. The life
        // tests depend on that difference.
        EXPECT_TRUE(window->testAttribute(Qt::WA_DeleteOnClose));
        const QIcon icon = window->windowIcon();
        ASSERT_FALSE(icon.isNull());
        // Ratio 1.0 asks for the picture pixel for pixel, whatever the screen's scale. Image
        // equality compares the format too, hence the conversion before comparing.
        EXPECT_EQ(icon.pixmap(iconPicture.size(), 1.0)
                      .toImage()
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  iconPicture);
    }
}

// One control inside a side window. The control function gets the window that show returned, and
// the place is relative to the control's parent, with the control's own border included.
struct ControlCase {
    const char* name;
    Show show;
    std::function<QWidget*(QWidget*)> control;
    QRect place;
    QString accessibleName;
};

// These casts are not checked at run time, so a table row must pair them with the right window:
// PictureOf with ShowForm3 or ShowForm4, the other two with ShowForm5.
QWidget* PictureOf(QWidget* window) { return static_cast<PictureWindow*>(window)->Picture1; }
QWidget* Text1Of(QWidget* window) { return static_cast<Form5*>(window)->Text1; }
QWidget* Label1Of(QWidget* window) { return static_cast<Form5*>(window)->Label1; }

// The two leading spaces are part of the caption and of the comparisons. It has to stand above
// kControls, which copies it during static initialization in the order of this source.
const QString kLabel1Caption =
    QStringLiteral("  Автор - команда разработчиков ВЕСКОРЬ, вопросы — в трекере задач");

// The picture boxes are larger than their windows on purpose: Form3's box is 817 x 561 in a client
// area of 802 x 403.
const ControlCase kControls[] = {
    {"Form3.Picture1",
     ShowForm3,
     PictureOf,
     {0, 0, 817, 561},
     QStringLiteral("картинка: ловушка сработала")},
    {"Form4.Picture1",
     ShowForm4,
     PictureOf,
     {0, 0, 801, 513},
     QStringLiteral("картинка: уровень пройден")},
    {"Form5.Text1", ShowForm5, Text1Of, {0, 0, 497, 337}, QStringLiteral("предыстория")},
    {"Form5.Label1", ShowForm5, Label1Of, {8, 344, 481, 25}, kLabel1Caption},
};

TEST(SideWindowControls, EachControlLiesWhereItWasDesigned)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        QWidget* control = c.control(c.show(sides));
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->isVisible());
        EXPECT_EQ(control->geometry(), c.place);
        // A label's accessible name is its caption unless one is set.
        const QString name = control->accessibleName().isEmpty()
                                 ? qobject_cast<QLabel*>(control)->text()
                                 : control->accessibleName();
        EXPECT_EQ(name, c.accessibleName);
    }
}

// The size is that of the picture at 100 %, and so also its size in device-independent pixels at
// higher scales.
struct PictureCase {
    const char* name;
    Show show;
    const char* resource;
    QSize size;
};

const PictureCase kPictures[] = {
    {"Form3", ShowForm3, ":/pictures/gameover.png", {800, 402}},
    {"Form4", ShowForm4, ":/pictures/victory.png", {800, 403}},
};

TEST(SidePictures, EachPictureIsDrawnUnscaledInsideASunkenBorderAndClipped)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        QWidget* window = c.show(sides);
        auto* box = static_cast<PictureWindow*>(window)->Picture1;
        EXPECT_EQ(box->frameShape(), QFrame::Panel);
        EXPECT_EQ(box->frameShadow(), QFrame::Sunken);
        EXPECT_EQ(box->lineWidth(), 2);
        // The two-pixel border moves the picture's origin to (2, 2), the offset that the probes
        // below add.
        EXPECT_EQ(box->contentsRect().topLeft(), QPoint(2, 2));
        // The box is cut off by the client area on the right and at the bottom.
        EXPECT_GT(box->width(), window->width());
        EXPECT_GT(box->height(), window->height());

        const QImage picture(QString::fromLatin1(c.resource));
        ASSERT_FALSE(picture.isNull());
        ASSERT_EQ(picture.size(), c.size);
        // The grab is measured in device pixels, so the size check on the next line presumes a run
        // at 100 %.
        const QImage shown = window->grab().toImage();
        ASSERT_EQ(shown.size(), window->size());
        // The last probe is near the picture's far corner. For Form3 it is (797, 399), which lands
        // at (799, 401) in the window, just inside 802 x 403. For Form4 it is (797, 400), which
        // lands at (799, 402), outside 799 x 400, and is skipped.
        const QPoint probes[] = {{0, 0},    {1, 1},     {399, 200},
                                 {123, 45}, {650, 300}, {c.size.width() - 3, c.size.height() - 3}};
        for (QPoint p : probes) {
            const QPoint inWindow = p + QPoint(2, 2);
            if (!window->rect().contains(inWindow))
                continue;
            // An unscaled picture has its pixel p exactly at p + (2, 2). Comparing color names
            // leaves alpha out and prints readable values such as #rrggbb on failure.
            EXPECT_EQ(QColor(shown.pixel(inWindow)).name(), QColor(picture.pixel(p)).name())
                << "at " << p.x() << "," << p.y();
        }
    }
}

TEST(SidePictures, ResolutionOfEachPictureMatchesTheScreen)
{
    // The 200 % run of this test sets VESKOR_EXPECT_DPR=2 together with QT_SCALE_FACTOR=2.
    const double expected = qEnvironmentVariableIsSet("VESKOR_EXPECT_DPR")
                                ? qEnvironmentVariable("VESKOR_EXPECT_DPR").toDouble()
                                : 1.0;
    // Stops at once if the real scale is not the announced one, since the sizes below would then
    // be compared with the wrong factor.
    ASSERT_EQ(qApp->devicePixelRatio(), expected);
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.name);
        const QPixmap pixmap = static_cast<PictureWindow*>(c.show(sides))->Picture1->pixmap();
        ASSERT_FALSE(pixmap.isNull());
        // At 200 % the pixmap must hold 1600 x 804 pixels for Form3 and still measure 800 x 402 on
        // screen. The plain picture would report a ratio of 1 and fail here.
        EXPECT_EQ(pixmap.devicePixelRatio(), expected);
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), c.size);
        EXPECT_EQ(pixmap.size(), c.size * expected);
    }
}

TEST(Backstory, TextBoxIsReadOnlyButSelectableAndWrapsUnderAVerticalScrollBar)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    sides.ShowBackstory();
    QPlainTextEdit* text = sides.Backstory()->Text1;
    EXPECT_TRUE(text->isReadOnly());
    // The whole flag set is compared, so an additional flag for editing or links would fail too.
    EXPECT_EQ(text->textInteractionFlags(),
              Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_TRUE(text->verticalScrollBar()->isVisible());
    EXPECT_NE(text->frameShape(), QFrame::NoFrame);
    // The text is longer than the box, so there is something to scroll.
    EXPECT_GT(text->verticalScrollBar()->maximum(), 0);
}

TEST(Backstory, TextBoxUsesASansSerifFaceWithCyrillicAt13AndAHalfPoints)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    sides.ShowBackstory();
    const QFont font = sides.Backstory()->Text1->font();
    // The size is read as a floating-point value because the integer pointSize cannot express the
    // half point.
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 13.5);
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_FALSE(font.italic());
    // QFontInfo names the face really in use, which may differ from the requested one, so Cyrillic
    // is looked for in the font the player sees.
    const QString face = QFontInfo(font).family();
    EXPECT_TRUE(QFontDatabase::writingSystems(face).contains(QFontDatabase::Cyrillic))
        << face.toStdString();
}

TEST(Backstory, TextBoxShowsTheBackstoryLineByLineWithoutBlankLines)
{
    const QString file = BackstoryFile();
    // The split below relies on these line ends; without them the whole text would count as one
    // line.
    ASSERT_TRUE(file.contains(QStringLiteral("\r\n"))) << "the backstory lost its CR LF ends";
    QStringList lines = file.split(QStringLiteral("\r\n"));
    // A final CR LF leaves an empty last item: "a\r\nb\r\n" splits into "a", "b" and "". The shown
    // text is trimmed the same way, so an ending line break makes no difference on either side.
    if (lines.last().isEmpty())
        lines.removeLast();

    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    sides.ShowBackstory();
    // The text box joins its lines with a bare LF, so a CR found here would have come in with the
    // text.
    const QString shown = sides.Backstory()->Text1->toPlainText();
    EXPECT_FALSE(shown.contains(QLatin1Char('\r')));
    QStringList shownLines = shown.split(QLatin1Char('\n'));
    if (shownLines.last().isEmpty())
        shownLines.removeLast();
    EXPECT_EQ(shownLines, lines);
    // A null QString equals an empty one, so this finds blank lines anywhere in the text.
    EXPECT_FALSE(shownLines.contains(QString()));
}

TEST(Backstory, LabelKeepsTheWindowsDefaultFont)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    sides.ShowBackstory();
    Form5* form5 = sides.Backstory();
    EXPECT_EQ(form5->Label1->text(), kLabel1Caption);
    // At the ordinary default size the caption needs no smaller font of its own, so label, window
    // and application must agree.
    EXPECT_EQ(form5->Label1->font(), form5->font());
    EXPECT_EQ(form5->font(), QApplication::font(form5));
    // The caption fits its label on one line, so no part of it is cut off at the bottom.
    EXPECT_LE(form5->Label1->fontMetrics().horizontalAdvance(kLabel1Caption),
              form5->Label1->contentsRect().width());
}

} // namespace
} // namespace veskor
