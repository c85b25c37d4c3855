// Key codes of key events.
#include "ui/main/key_codes.h"

#include <QKeyEvent>

namespace veskor {

// Translates Qt key events into the plain integers the handlers take: a switch maps the named
// keys, and letters and digits keep Qt's own value.
int KeyCode(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Left:
        return kKeyLeft;
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Right:
        return kKeyRight;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Space:
        return 32;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    default:
        break;
    }
    const int key = event.key();
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    // Punctuation can't pass through as it is: Qt's values for % & ' ( are 37 to 40, the arrows'
    // codes.
    return 0;
}

int ShiftState(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers m = event.modifiers();
    // Separate bits, so Shift with Ctrl gives 3.
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

// Relies on the four arrow codes being consecutive.
bool IsArrowKey(int keyCode) { return keyCode >= kKeyLeft && keyCode <= kKeyDown; }

} // namespace veskor
