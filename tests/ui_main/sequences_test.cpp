// The trap-hit and level-won sequences, watched while their box is open and after it.
#include <QApplication>
#include <QTimer>

#include "form1_fixture.h"
#include "tests/support/modal_answerer.h"
#include "ui/side/form3.h"
#include "ui/side/form4.h"
#include "ui/side/side_windows.h"

namespace veskor::testing {
namespace {

// Inside a dot every pixel is dark red and opaque.
bool IsDot(const QColor& c) { return c == QColor(128, 0, 0); }
// Compared exactly, alpha included, so a half-transparent or blended edge pixel does not count as
// trail.
const QColor kTrail(0, 128, 0);

// A picture window that does not exist counts as not shown, so callers need no null check.
bool Shown(QWidget* w) { return w && w->isVisible(); }

TEST_F(Form1Test, TrapHitShowsTheTrapsAndStartsTheLevelAgain)
{
    // The token starts at column 13, row 28, so the first Up steps on (13, 27); the other two
    // traps lie far from it and are there for their dots.
    LayTraps({{13, 27}, {5, 5}, {29, 10}});
    struct {
        // What the game looks like while the box is open, copied here to be checked after it
        // closes. The flags start false, so they fail the test if the callback never runs.
        QString minrad;
        bool tokenAtStart = false, mapEmpty = false, dotHit = false, dotOther = false;
        bool trail = false, gameOver = false, vvvActive = false;
    } open;
    // Must exist before the key press: the box opens inside Press, which returns only once the box
    // is answered and the level laid anew.
    ModalAnswerer answer([&] {
        open.minrad = Minrad();
        open.tokenAtStart = form->kvorlik->Left() == kStartX && form->kvorlik->Top() == kStartY;
        open.mapEmpty = true;
        for (auto& column : form->field.trapmap)
            for (float v : column)
                open.mapEmpty = open.mapEmpty && v == 0;
        // The dot of cell (i, j) is centred at 5 * i + 7.5 and 5 * j + 7.5 millimetres, so the
        // trap at (13, 27) shows at (72.5, 142.5).
        open.dotHit = IsDot(DrawingAt(5 * 13 + 7.5, 5 * 27 + 7.5));
        // The second point is 2 mm across and 1 mm up from the centre, about 2.2 mm away, so a dot
        // drawn much too small fails.
        open.dotOther = IsDot(DrawingAt(5 * 5 + 7.5, 5 * 5 + 7.5)) &&
                        IsDot(DrawingAt(5 * 5 + 7.5 + 2, 5 * 5 + 7.5 - 1));
        // At about 3.78 pixels a millimetre, 0.4 mm is some 1.5 pixels in from the token's left
        // edge.
        open.trail = DrawingAt(kStartX + 0.4, kStartY + 2) == kTrail; // the frame set in a pixel
        open.gameOver = Shown(form->Sides().GameOver());
        open.vvvActive = form->vvv->isActive();
    });
    Press(Qt::Key_Up);

    ASSERT_EQ(answer.Count(), 1);
    EXPECT_EQ(answer.Seen().title, QString("ВЕСКОРЬ"));
    EXPECT_EQ(answer.Seen().text,
              QString("Ты наступил в хорошо замаскерованную ловушку и оказался в начале уровня."));
    EXPECT_TRUE(answer.Seen().okOnly);
    EXPECT_TRUE(answer.Seen().noIcon);
    EXPECT_TRUE(answer.Seen().modal);
    EXPECT_EQ(open.minrad, "0");
    EXPECT_TRUE(open.tokenAtStart);
    EXPECT_TRUE(open.mapEmpty);
    EXPECT_TRUE(open.dotHit) << "the dot of the trap just hit";
    EXPECT_TRUE(open.dotOther);
    EXPECT_TRUE(open.trail);
    EXPECT_TRUE(open.gameOver);
    EXPECT_TRUE(open.vvvActive);

    // Afterwards: the same count laid anew, the token at its start, the reading around it.
    EXPECT_EQ(Kolmin(), "30");
    EXPECT_EQ(form->field.trapcount, 30);
    EXPECT_EQ(form->field.trapmap[13][27], 0);
    EXPECT_EQ(form->field.trapmap[29][0], 1); // where the scripted source lays everything
    EXPECT_EQ(form->field.tokenx, kStartX);
    EXPECT_EQ(form->field.tokeny, kStartY);
    EXPECT_EQ(Minrad(), QString::number(form->field.ReadDetector()));
    // The dots outlast the box: this timer clears them, not the closing of the box.
    EXPECT_TRUE(form->vvvv->isActive());
    EXPECT_TRUE(form->pole->HasDrawing());
    // A second later the dots and the trail are gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form->pole->HasDrawing(); }, 2000));
    EXPECT_FALSE(form->vvvv->isActive());
    EXPECT_EQ(DrawingAt(5 * 5 + 7.5, 5 * 5 + 7.5).alpha(), 0);
}

TEST_F(Form1Test, TrapHitTakesTheCountBackFromItsLabel)
{
    LayTraps({{13, 27}});
    // The field still holds 30, so a count of 35.5 after the hit can only come from the label. The
    // half lays no trap: 35 traps at two draws each make the 70 below.
    form->kolmin->setText("35.5");
    ModalAnswerer answer;
    const size_t drawsBefore = random->draws;
    Press(Qt::Key_Up);
    EXPECT_EQ(form->field.trapcount, 35.5f);
    EXPECT_EQ(random->draws - drawsBefore, 70u);
    EXPECT_EQ(Kolmin(), "35.5");
}

TEST_F(Form1Test, PictureWindowHidesItselfWhileTheBoxIsStillOpen)
{
    LayTraps({{13, 27}});
    bool shownFirst = false, hiddenLater = false, vvvStopped = false;
    ModalAnswerer answer([&] {
        shownFirst = Shown(form->Sides().GameOver());
        // qWait keeps the event loop running, so the timer that hides the picture fires while the
        // box is still open.
        QTest::qWait(1300);
        hiddenLater = !Shown(form->Sides().GameOver());
        vvvStopped = !form->vvv->isActive();
    });
    Press(Qt::Key_Up);
    EXPECT_TRUE(shownFirst);
    EXPECT_TRUE(hiddenLater);
    EXPECT_TRUE(vvvStopped);
}

TEST_F(Form1Test, ASecondHitWithinTheSecondIsClearedByTheRunningTimer)
{
    LayTraps({{13, 27}});
    ModalAnswerer answer([&] { QTest::qWait(100); });
    Press(Qt::Key_Up);
    ASSERT_TRUE(form->vvvv->isActive());
    // The restart after the first hit swept the map, so the trap has to be laid again.
    LayTraps({{13, 27}});
    bool dotsWhileOpen = false, clearedWhileOpen = false;
    ModalAnswerer second([&] {
        dotsWhileOpen = form->pole->HasDrawing();
        // The second box is still open here, so the timer that clears its dots is the one started
        // by the first hit.
        clearedWhileOpen = QTest::qWaitFor([&] { return !form->pole->HasDrawing(); }, 1500);
    });
    Press(Qt::Key_Up);
    EXPECT_TRUE(dotsWhileOpen);
    EXPECT_TRUE(clearedWhileOpen);
}

// Takes the token from its start at (13, 28) to the home cell (0, 0), left along the bottom and
// then up column 0; the win happens inside the last Up. Press is protected in the fixture, so the
// tests hand it in as a function.
void WalkHome(Form1Test&, const std::function<void(Qt::Key)>& press)
{
    for (int k = 0; k < 13; ++k)
        press(Qt::Key_Left);
    for (int k = 0; k < 28; ++k)
        press(Qt::Key_Up);
}

TEST_F(Form1Test, ReachingHomeWinsAndStartsTheNextLevelWithTenMoreTraps)
{
    LayTraps({{1, 0}}); // beside the home cell, off the path; counts twice there
    struct {
        bool tokenHome = false, mapEmpty = false, victory = false;
        QString kolmin;
    } open;
    ModalAnswerer answer([&] {
        // Within a tolerance, since 41 steps in floating point can leave a small remainder.
        open.tokenHome = std::abs(form->kvorlik->Left() - kColumn0X) < 0.01f &&
                         std::abs(form->kvorlik->Top() - kRow0Y) < 0.01f;
        open.mapEmpty = form->field.trapmap[1][0] == 0;
        open.victory = Shown(form->Sides().Victory());
        open.kolmin = Kolmin();
    });
    WalkHome(*this, [&](Qt::Key k) { Press(k); });

    ASSERT_EQ(answer.Count(), 1);
    EXPECT_EQ(answer.Seen().text, QString("Ты победил! Следующий уровень"));
    EXPECT_EQ(answer.Seen().title, QString("ВЕСКОРЬ"));
    EXPECT_TRUE(answer.Seen().okOnly);
    EXPECT_TRUE(answer.Seen().noIcon);
    EXPECT_TRUE(open.tokenHome);
    EXPECT_TRUE(open.mapEmpty);
    EXPECT_TRUE(open.victory);
    // Still the old count: the ten are added only after the box is closed.
    EXPECT_EQ(open.kolmin, "30");

    EXPECT_EQ(Kolmin(), "40");
    EXPECT_EQ(form->field.trapcount, 40);
    EXPECT_EQ(form->kvorlik->Left(), kStartX);
    EXPECT_EQ(form->field.tokenx, kStartX);
    EXPECT_EQ(form->field.tokeny, kStartY);
    // Unlike a trap hit, a win leaves no drawing behind and so starts no timer to clear one.
    EXPECT_FALSE(form->pole->HasDrawing());
    EXPECT_FALSE(form->vvvv->isActive());
    // The reading taken at home stays until the next key.
    EXPECT_EQ(Minrad(), "2");
    Press(Qt::Key_Space);
    EXPECT_EQ(Minrad(), QString::number(form->field.ReadDetector()));
}

TEST_F(Form1Test, EachWinAddsTen)
{
    for (const char* expected : {"40", "50", "60"}) {
        // Each win puts the token back at its start and lays new traps, so every round clears the
        // map and walks the same path.
        LayTraps({});
        ModalAnswerer answer;
        WalkHome(*this, [&](Qt::Key k) { Press(k); });
        EXPECT_EQ(Kolmin(), QString(expected));
    }
}

TEST_F(Form1Test, FocusIsBackOnTheFieldAfterThePictureWindowHides)
{
    LayTraps({{13, 27}});
    ModalAnswerer answer;
    Press(Qt::Key_Up);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->vvv->isActive(); }, 2000));
    // Gives the window system a moment to hand the activation back after the picture window has
    // hidden.
    QTest::qWait(50);
    EXPECT_EQ(QApplication::activeWindow(), form.get());
    EXPECT_EQ(QApplication::focusWidget(), form->pole);
    LayTraps({});
    // The focus checks alone could pass with a field that ignores keys; the token moving to row 27
    // shows that the key arrives.
    Press(Qt::Key_Up);
    EXPECT_EQ(TokenRow(), 27);
}

} // namespace
} // namespace veskor::testing
