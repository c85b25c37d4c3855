// Loads a picture of the game at the resolution of the screen.
#pragma once

#include <QGuiApplication>
#include <QPixmap>
#include <QString>

namespace veskor {

// The 2x rendering on HiDPI screens, so that every picture stays crisp; its logical size is
// the picture's own pixel size either way.
inline QPixmap LoadPicture(const QString& name)
{
    const bool hiDpi = qGuiApp && qGuiApp->devicePixelRatio() > 1.0;
    QPixmap picture(QStringLiteral(":/pictures/%1%2.png").arg(name, hiDpi ? "@2x" : ""));
    if (hiDpi)
        picture.setDevicePixelRatio(2.0);
    return picture;
}

} // namespace veskor
