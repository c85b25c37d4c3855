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

// The game's icon: the 44 x 41 picture, and beside it the same bush drawn again on 16 pixels for
// title bars and task lists, where a shrunk copy of the big one blurs into a smudge.
inline QIcon GameIcon()
{
    QIcon icon(LoadPicture(QStringLiteral("icon")));
    icon.addPixmap(LoadPicture(QStringLiteral("icon16")));
    return icon;
}

} // namespace veskor
