// The start button: a new game on a click, token moves on the arrow keys.
#include <QLabel>

#include "ui/main/field_box.h"
#include "ui/main/form1.h"
#include "ui/main/key_codes.h"
#include "ui/main/token_box.h"

namespace veskor {

void Form1::start_Click()
{
    const bool focusComesBack = !pole->hasFocus();
    LayNewLevel(30);
    SayAfterButton(StepOutcome::NewGame, focusComesBack);
}

void Form1::start_KeyDown(int keyCode, int)
{
    // No trail, no trap test and no home test here: those wait for the next key in the field.
    // The right arrow moves the token too, so that all four arrows work alike on the button.
    const float wasx = field.tokenx;
    const float wasy = field.tokeny;
    field.MoveToken(keyCode);
    kvorlik->Move(field.tokenx, field.tokeny);
    ReadDetector();
    // Space presses the button: the new game that follows is what a screen reader tells.
    constexpr int kSpace = 32;
    if (field.tokenx != wasx || field.tokeny != wasy)
        SayReading(StepOutcome::Moved);
    else if (keyCode != kSpace)
        SayReading(IsArrowKey(keyCode) ? StepOutcome::Edge : StepOutcome::Stayed);
}

} // namespace veskor
