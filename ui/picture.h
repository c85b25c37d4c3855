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

// The game's icon: the 44 x 41 picture, and beside it the bush drawn again on 16 and 32 pixels,
// transparent, for title bars and task lists, where a shrunk copy of the big one blurs into a
// smudge on a white square. Each size goes in at its own pixel size and a ratio of 1, so that a
// window system asking for 16 or 32 pixels (a title bar at 1x or 2x) gets that drawing itself.
inline QIcon GameIcon()
{
    QIcon icon;
    for (const char* name : {"icon16", "icon32", "icon"})
        icon.addPixmap(QPixmap(QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name))));
    return icon;
}

} // namespace veskor
