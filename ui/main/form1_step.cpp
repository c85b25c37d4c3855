// One step of the token in the field, and the trap-hit and level-won sequences it can start.
#include <QLabel>
#include <QTimer>

#include "game/number_text.h"
#include "ui/main/field_box.h"
#include "ui/main/form1.h"
#include "ui/main/game_message.h"
#include "ui/main/key_codes.h"
#include "ui/main/token_box.h"
#include "ui/side/side_windows.h"

namespace veskor {

namespace {

const QColor kTrailColour(0, 128, 0);
const QColor kTrapColour(128, 0, 0);

StepOutcome Outcome(int keyCode, const TrapField& f)
{
    if (f.tokenx != f.prevx || f.tokeny != f.prevy)
        return StepOutcome::Moved;
    return IsArrowKey(keyCode) ? StepOutcome::Edge : StepOutcome::Stayed;
}

} // namespace

void Form1::PaintTrail(QPointF a, QPointF b) { pole->PaintBox(a, b, kTrailColour); }

void Form1::pole_KeyDown(int keyCode, int)
{
    TrapField& f = field;
    f.prevx = f.tokenx;
    f.prevy = f.tokeny;
    PaintTrail({f.tokenx, f.tokeny}, {f.prevx, f.prevy});
    f.MoveToken(keyCode);
    kvorlik->Move(f.tokenx, f.tokeny);
    minrad->setText(QStringLiteral("0"));
    // Together the two boxes cover the squares under the token before and after the step.
    PaintTrail({f.tokenx, f.tokeny}, {f.prevx + 5, f.prevy + 5});
    PaintTrail({f.prevx, f.prevy}, {f.tokenx + 5, f.tokeny + 5});

    // The trap test comes first, so a trap on the home cell costs the level.
    // After a box (a trap, a win) nothing is announced: when the box closes, Orca reads the
    // window and the focused field with its description, which carries the words.
    const bool trapped = f.TokenOnTrap();
    if (trapped)
        TrapHit();
    ReadDetector();
    if (f.TokenAtHome())
        LevelWon();
    else if (!trapped)
        SayReading(Outcome(keyCode, f));
}

void Form1::RevealTraps()
{
    field.WalkCells([this](TrapField& f) {
        if (f.At(f.scani, f.scanj) != 1)
            return;
        const QPointF centre(5.0 * f.scani + 5 + 2.5, 5.0 * f.scanj + 5 + 2.5);
        double radius = 0;
        for (int ring = 0; ring < 26; ++ring) {
            radius += 0.1;
            pole->Circle(centre, static_cast<float>(radius), kTrapColour);
        }
    });
}

void Form1::TrapHit()
{
    kvorlik->Move(field.startx, field.starty);
    RevealTraps();
    field.SweepTraps();
    sides_->ShowGameOver();
    vvv->start();
    ShowGameMessage(this, QStringLiteral("Ты наступил в хорошо замаскерованную ловушку и "
                                         "оказался в начале уровня."));
    field.trapcount = LeadingNumber(kolmin->text().toStdString()).value_or(0);
    field.ScatterTraps(*random_);
    field.tokenx = kvorlik->Left();
    field.tokeny = kvorlik->Top();
    ShowTrapCount();
    minrad->setText(QStringLiteral("0"));
    vvvv->start();
}

void Form1::LevelWon()
{
    field.SweepTraps();
    field.tokenx = field.startx;
    field.tokeny = field.starty;
    sides_->ShowVictory();
    vvv->start();
    ShowGameMessage(this, QStringLiteral("Ты победил! Следующий уровень"));
    kvorlik->Move(field.startx, field.starty);
    field.trapcount = field.trapcount + 10;
    ShowTrapCount();
    field.ScatterTraps(*random_);
    pole->ClearDrawing();
    pole->SetDescriptionWords(NewLevelFieldWords(kolmin->text(), TokenColumn(), TokenRow()));
}

} // namespace veskor
