// Loads a picture of the game at the resolution of the screen.
#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace veskor {

// The 2x rendering on HiDPI screens, so that every picture stays crisp; its logical size is
// the picture's own pixel size either way. A picture is a PNG, or a bitmap where decoding a
// PNG would slow the first frame down.
inline QPixmap LoadPicture(const QString& name)
{
    const bool hiDpi = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    const QString base = QStringLiteral(":/pictures/%1%2").arg(name, hiDpi ? "@2x" : "");
    const QString bitmap = base + QStringLiteral(".bmp");
    QPixmap picture(QFile::exists(bitmap) ? bitmap : base + QStringLiteral(".png"));
    if (hiDpi)
        picture.setDevicePixelRatio(2.0);
    return picture;
}

// The game's icon: the 44 x 41 picture, and beside it the same bush drawn again on 16 pixels for
// title bars and task lists, where a shrunk copy of the big one blurs into a smudge.
inline QIcon GameIcon()
{
    QIcon icon(LoadPicture(QStringLiteral("icon")));
    icon.addPixmap(LoadPicture(QStringLiteral("icon16")));
    return icon;
}

} // namespace veskor
