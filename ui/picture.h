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

// The game's icon: the 44 x 41 picture, and beside it the bush drawn again on 16 and 32 pixels,
// transparent, for title bars and task lists, where a shrunk copy of the big one blurs into a
// smudge on a white square. Each size goes in at its own pixel size and a ratio of 1, so that a
// window system asking for 16 or 32 pixels (a title bar at 1x or 2x) gets that drawing itself.
inline QIcon GameIcon()
{
    QIcon icon;
    for (const char* name : {"icon16", "icon32", "icon"})
        icon.addPixmap(LoadPictureAt1x(QLatin1String(name)));
    return icon;
}

} // namespace veskor
