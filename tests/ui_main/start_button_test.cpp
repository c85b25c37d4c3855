// The start button: a new game, and the token's moves while the button holds the focus.
#include <QApplication>

#include "form1_fixture.h"
#include "tests/support/modal_answerer.h"
#include "ui/main/start_button.h"

namespace veskor::testing {
namespace {

TEST_F(Form1Test, ArrowsOnTheStartButtonMoveTheTokenWithoutTrailTrapOrHome)
{
    LayTraps({{13, 27}, {12, 27}});
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->start);
    ModalAnswerer answer;
    Press(Qt::Key_Up); // onto a trap: no hit
    EXPECT_EQ(TokenRow(), 27);
    EXPECT_EQ(QApplication::focusWidget(), form->start);
    Press(Qt::Key_Left);
    EXPECT_EQ(TokenColumn(), 12);
    Press(Qt::Key_Right);
    EXPECT_EQ(TokenColumn(), 13);
    Press(Qt::Key_Down);
    EXPECT_EQ(TokenRow(), 28);
    EXPECT_EQ(QApplication::focusWidget(), form->start);
    EXPECT_EQ(answer.Count(), 0);
    EXPECT_FALSE(form->pole->HasDrawing());
    EXPECT_EQ(Minrad(), "2");
    // prevx, prevy are the field's own.
    EXPECT_EQ(form->field.prevx, 0);
}

TEST_F(Form1Test, StartButtonKeysStopAtTheEdges)
{
    LayTraps({});
    Press(Qt::Key_Tab);
    Press(Qt::Key_Down);
    EXPECT_EQ(TokenRow(), 28);
    for (int k = 0; k < 30; ++k)
        Press(Qt::Key_Up);
    EXPECT_EQ(TokenRow(), 0);
    for (int k = 0; k < 20; ++k)
        Press(Qt::Key_Left);
    EXPECT_EQ(TokenColumn(), 0);
    // Reaching home from the button is no win.
    EXPECT_EQ(Kolmin(), "30");
}

TEST_F(Form1Test, KeyInTheFieldAfterTheButtonFindsTheTrapTheTokenStandsOn)
{
    LayTraps({{13, 27}});
    Press(Qt::Key_Tab);
    Press(Qt::Key_Up);
    form->pole->setFocus();
    ModalAnswerer answer;
    Press(Qt::Key_Up); // moves off the trap: nothing
    EXPECT_EQ(answer.Count(), 0);
    LayTraps({{13, 26}});
    Press(Qt::Key_A); // stays on the trap
    EXPECT_EQ(answer.Count(), 1);
}

TEST_F(Form1Test, NewGameRestoresLevelOneAndClearsTheDrawing)
{
    ModalAnswerer answer;
    for (int level = 0; level < 2; ++level) {
        LayTraps({});
        for (int k = 0; k < 13; ++k)
            Press(Qt::Key_Left);
        for (int k = 0; k < 28; ++k)
            Press(Qt::Key_Up);
    }
    ASSERT_EQ(Kolmin(), "50");
    LayTraps({{5, 5}, {13, 27}});
    Press(Qt::Key_Up);  // a trap hit paints dots
    form->vvvv->stop(); // keep the dots, to see the new game clear them
    ASSERT_TRUE(form->pole->HasDrawing());
    // The game-over window stands in front until its second is up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->vvv->isActive(); }, 2000));
    Press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->start);
    const size_t drawsBefore = random->draws;
    form->start->click();
    EXPECT_EQ(QApplication::focusWidget(), form->pole);
    EXPECT_EQ(Kolmin(), "30");
    EXPECT_EQ(random->draws - drawsBefore, 60u);
    EXPECT_EQ(form->field.trapmap[5][5], 0);
    EXPECT_FALSE(form->pole->HasDrawing());
    EXPECT_EQ(form->field.tokenx, kStartX);
    EXPECT_EQ(form->field.tokeny, kStartY);
    EXPECT_EQ(Minrad(), QString::number(form->field.ReadDetector()));
}

TEST_F(Form1Test, SpaceOnTheStartButtonStillPressesIt)
{
    LayTraps({});
    Press(Qt::Key_Up);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Space);
    EXPECT_EQ(form->field.tokeny, kStartY);
    EXPECT_EQ(QApplication::focusWidget(), form->pole);
}

} // namespace
} // namespace veskor::testing
