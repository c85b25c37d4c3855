// Loads a picture of the game at the resolution of the screen.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace veskor {

// The 2x rendering on HiDPI screens, so that every picture stays crisp; its logical size is
// the picture's own pixel size either way. A picture is a PNG, or raw pixels (name.argb) where
// decoding a PNG would slow the first frame down.
QPixmap LoadPicture(const QString& name);

// The 1x rendering on any screen, a pixel of the picture to a pixel of the pixmap.
QPixmap LoadPictureAt1x(const QString& name);

// The game's icon: the bush drawn again for every size a title bar or a task list asks for (14,
// 16, 22, 24 and 32 pixels, transparent) beside the 44 x 41 picture on white. Each size has its own
// drawing at 1x and another for twice its pixels, so a window system asking for a size at 1x or at
// 2x gets that drawing itself, never another one shrunk or blown up.
QIcon GameIcon();

} // namespace veskor
