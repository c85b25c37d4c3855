// Where the message box lands on the two picture windows, as geometry: the box is centred on the
// main window and the picture windows stand where the layout puts them, so the box covers the
// middle of each picture, and the pictures are composed around that footprint. A change of
// picture, window place, font or box that puts the box over a subject fails here. The shots of
// the same on a real desktop are the contact sheets (e2e.contact_sheet).
#include <QApplication>
#include <QMessageBox>
#include <QRect>
#include <QWidget>

#include <ostream>
#include <vector>

#include "form1_fixture.h"
#include "tests/support/modal_answerer.h"
#include "ui/side/form3.h"
#include "ui/side/form4.h"
#include "ui/side/side_windows.h"

namespace veskor::testing {
namespace {

// The offscreen platform draws no window frames; on a desktop the box has one, and Qt places it
// by it: QDialog moves the box up and left from its centred place by the decoration it expects
// (measured on the windows already shown, or at most its own guess of 10 pixels aside and 40
// above), and the window manager's frame then reaches from there over the title bar down to the
// box's own edges and a border beyond. The footprint checked spans all of that.
constexpr int kDecorationLeft = 10, kDecorationTop = 40, kBorder = 4;

struct Subject {
    const char* what;
    QRect place; // in the picture's own pixels, from the drawings in assets/pictures/src
};

// The footprint of the open box on `picture`, in the picture's pixels.
QRect BoxOnPicture(const QWidget& picture)
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
        return {};
    const QRect onScreen =
        box->geometry().adjusted(-kDecorationLeft, -kDecorationTop, kBorder, kBorder);
    return onScreen.translated(-picture.geometry().topLeft());
}

void ExpectClear(const QRect& box, const std::vector<Subject>& subjects)
{
    ASSERT_FALSE(box.isEmpty()) << "no box was open";
    for (const Subject& s : subjects)
        EXPECT_FALSE(box.intersects(s.place))
            << "the box " << box.left() << "," << box.top() << " to " << box.right() << ","
            << box.bottom() << " covers " << s.what;
}

TEST_F(Form1Test, TheTrapBoxLeavesTheGameOverPicturesSubjectsInSight)
{
    LayTraps({{13, 27}});
    QRect box;
    ModalAnswerer answer([&] {
        ASSERT_NE(form->Sides().GameOver(), nullptr);
        box = BoxOnPicture(*form->Sides().GameOver());
    });
    Press(Qt::Key_Up);
    ASSERT_EQ(answer.Count(), 1);
    ExpectClear(box, {{"the pool's glowing heart", QRect(QPoint(320, 265), QPoint(480, 345))},
                      {"the left hand", QRect(QPoint(200, 255), QPoint(300, 400))},
                      {"the right hand", QRect(QPoint(500, 255), QPoint(600, 400))}});
}

TEST_F(Form1Test, TheWinBoxLeavesTheVictoryPicturesSubjectsInSight)
{
    LayTraps({});
    QRect box;
    ModalAnswerer answer([&] {
        ASSERT_NE(form->Sides().Victory(), nullptr);
        box = BoxOnPicture(*form->Sides().Victory());
    });
    for (int k = 0; k < 13; ++k)
        Press(Qt::Key_Left);
    for (int k = 0; k < 28; ++k)
        Press(Qt::Key_Up);
    ASSERT_EQ(answer.Count(), 1);
    ExpectClear(box, {{"the golden dragon's head", QRect(QPoint(234, 41), QPoint(340, 101))},
                      {"the green dragon's head", QRect(QPoint(467, 41), QPoint(570, 102))}});
}

} // namespace
} // namespace veskor::testing
