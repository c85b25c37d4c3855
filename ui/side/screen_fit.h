// Keeps a window on its screen: moved just enough when it would not fit where it is placed.
#pragma once

#include <QPoint>
#include <QRect>

class QWidget;

namespace veskor {

// The top-left corner of the outer rectangle frame after the smallest move that brings it
// inside available; a frame that fits stays where it is. In a direction where the frame is
// larger than the area it is aligned to the area's top or left edge, so that its title bar and
// close box stay on the screen.
QPoint FittedTopLeft(QRect frame, QRect available);

// Applies FittedTopLeft to a top-level window placed by its client area, using the available
// area (the screen less its panels) of the screen under the window. The window's frame is used
// once known; before the first show another shown window's frame, or a title bar of the
// style's height, stands in for it, and the place is fitted again from the same position once
// the window manager has framed the window.
void KeepOnScreen(QWidget* window);

} // namespace veskor
