// Loads a picture of the game at the resolution of the screen.
#pragma once

#include <QPixmap>
#include <QString>

namespace veskor {

// The 2x rendering on HiDPI screens, so that every picture stays crisp; its logical size is
// the picture's own pixel size either way. A picture is a PNG, or raw pixels (name.argb) where
// decoding a PNG would slow the first frame down.
QPixmap LoadPicture(const QString& name);

} // namespace veskor
