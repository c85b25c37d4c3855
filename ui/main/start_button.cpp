// The start button.
#include "ui/main/start_button.h"

#include <QKeyEvent>

#include "ui/main/key_codes.h"

namespace veskor {

StartButton::StartButton(QWidget* parent) : QPushButton(parent) {}

void StartButton::keyPressEvent(QKeyEvent* event)
{
    const int code = KeyCode(*event);
    emit KeyDown(code, ShiftState(*event));
    // A plain button would move the focus on the arrow keys; here they belong to the token.
    // Other keys keep their usual meaning (Space still presses the button).
    if (IsArrowKey(code))
        event->accept();
    else
        QPushButton::keyPressEvent(event);
}

} // namespace veskor
