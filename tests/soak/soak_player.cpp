// The soak run's player. Most keys go to the field, three in four of them up or left so the token
// often gets home; a new game now and then keeps the level low enough to win again.
#include "tests/soak/soak_player.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "game/number_text.h"
#include "ui/main/form1.h"

namespace veskor::testing {

namespace {
const QString kHitText = QStringLiteral("Ты наступил в хорошо замаскерованную ловушку и "
                                        "оказался в начале уровня.");
const QString kWinText = QStringLiteral("Ты победил! Следующий уровень");
} // namespace

void SoakPlayer::SawBox(const QString& text)
{
    if (text == kHitText)
        ++tally_.hits;
    else if (text == kWinText) {
        ++tally_.wins;
        expected_.trapcount += 10;
    } else
        ++tally_.otherBoxes;
}

void SoakPlayer::Press(int qtKey, bool shift)
{
    ++tally_.keys;
    QTest::keyClick(form_.windowHandle(), static_cast<Qt::Key>(qtKey),
                    shift ? Qt::ShiftModifier : Qt::NoModifier);
    // Timers that are due (the picture windows hiding, the drawing clearing) get their turn.
    QCoreApplication::processEvents();
}

QString SoakPlayer::Check(bool reread)
{
    // A win leaves minrad with the reading of the home cell before its traps were swept; only
    // the next handler that reads the detector makes it true again.
    if (reread)
        expected_.readingFresh = true;
    if (tally_.wins != winsBefore_)
        expected_.readingFresh = false;
    winsBefore_ = tally_.wins;
    return CheckInvariants(form_, expected_);
}

QString SoakPlayer::Act()
{
    // The count rises by ten a level; past 70 a random walk hardly ever gets home.
    if (expected_.trapcount >= 70)
        return NewGame();
    const int roll = std::uniform_int_distribution<int>(0, 999)(random_);
    if (roll < 20)
        return StartButtonKeys();
    if (roll < 23)
        return NewGame();
    if (roll < 27)
        return SaveOrLoad();
    return FieldKey();
}

QString SoakPlayer::FieldKey()
{
    static const int kArrows[] = {Qt::Key_Up, Qt::Key_Left, Qt::Key_Right, Qt::Key_Down};
    static const int kOthers[] = {Qt::Key_Space, Qt::Key_A,      Qt::Key_Return, Qt::Key_Escape,
                                  Qt::Key_Home,  Qt::Key_PageUp, Qt::Key_0,      Qt::Key_F1};
    const int roll = std::uniform_int_distribution<int>(0, 99)(random_);
    const bool shift = std::uniform_int_distribution<int>(0, 9)(random_) == 0;
    int key;
    if (roll < 40)
        key = kArrows[0];
    else if (roll < 75)
        key = kArrows[1];
    else if (roll < 86)
        key = kArrows[2];
    else if (roll < 97)
        key = kArrows[3];
    else
        key = kOthers[std::uniform_int_distribution<int>(0, 7)(random_)];
    expected_.focusOnField = true;
    expected_.mayRestAtHome = false;
    Press(key, shift);
    if (QString e = Check(true); !e.isEmpty())
        return QString("field key %1%2: ").arg(shift ? "Shift+" : "").arg(key, 0, 16) + e;
    return {};
}

QString SoakPlayer::StartButtonKeys()
{
    // Tab to the start button, a few arrows there (they move the token without any test),
    // then Shift+Tab back to the field.
    expected_.focusOnField = false;
    expected_.mayRestAtHome = true;
    Press(Qt::Key_Tab);
    if (QString e = Check(); !e.isEmpty())
        return "after Tab: " + e;
    const int n = std::uniform_int_distribution<int>(1, 4)(random_);
    for (int k = 0; k < n; ++k) {
        // Qt's four arrow keys have consecutive codes, Left first.
        Press(Qt::Key_Left + std::uniform_int_distribution<int>(0, 3)(random_));
        if (QString e = Check(true); !e.isEmpty())
            return "on the start button: " + e;
    }
    expected_.focusOnField = true;
    Press(Qt::Key_Backtab, true);
    if (QString e = Check(); !e.isEmpty())
        return "back from the start button: " + e;
    return {};
}

QString SoakPlayer::NewGame()
{
    ++tally_.newGames;
    expected_.focusOnField = false;
    expected_.mayRestAtHome = true;
    Press(Qt::Key_Tab);
    if (QString e = Check(); !e.isEmpty())
        return "before a new game: " + e;
    Press(Qt::Key_Space);
    expected_.trapcount = 30;
    expected_.focusOnField = true;
    expected_.mayRestAtHome = false;
    if (QString e = Check(true); !e.isEmpty())
        return "after a new game: " + e;
    return {};
}

QString SoakPlayer::SaveOrLoad()
{
    // Clicked with the mouse, as the player does; each gives the focus back to the field.
    expected_.focusOnField = true;
    const bool save = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
    if (save) {
        ++tally_.saves;
        QTest::mouseClick(form_.Command1, Qt::LeftButton);
        saved_ = expected_.trapcount;
    } else {
        ++tally_.loads;
        QTest::mouseClick(form_.Command2, Qt::LeftButton);
        if (saved_ >= 0)
            expected_.trapcount = saved_;
    }
    QCoreApplication::processEvents();
    // A load that found a level reads the detector; a save or a refused load changes nothing.
    if (QString e = Check(!save && saved_ >= 0); !e.isEmpty())
        return (save ? "after a save: " : "after a load: ") + e;
    return {};
}

} // namespace veskor::testing
