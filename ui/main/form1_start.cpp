// The start button: a new game on a click, token moves on the arrow keys.
#include <QLabel>

#include "ui/main/field_box.h"
#include "ui/main/form1.h"
#include "ui/main/key_codes.h"
#include "ui/main/token_box.h"

namespace veskor {

void Form1::start_Click() { LayNewLevel(30); }

void Form1::start_KeyDown(int keyCode, int)
{
    // No trail, no trap test and no home test here: those wait for the next key in the field.
    // The right arrow moves the token too, so that all four arrows work alike on the button.
    field.MoveToken(keyCode);
    kvorlik->Move(field.tokenx, field.tokeny);
    ReadDetector();
}

} // namespace veskor
