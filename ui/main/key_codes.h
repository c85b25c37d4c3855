// Key codes and shift state of a key event, as the game's handlers take them.
#pragma once

#include "game/trap_field.h"

class QKeyEvent;

namespace veskor {

// 37 left, 38 up, 39 right, 40 down; letters and digits as their capitals; other keys by a
// code of their own that never collides with the arrows.
int KeyCode(const QKeyEvent& event);
// 1 Shift, 2 Ctrl, 4 Alt, added together.
int ShiftState(const QKeyEvent& event);
bool IsArrowKey(int keyCode);

} // namespace veskor
