// Keeps a window on its screen.
//
// The game places every window at a fixed position made for a 640 x 480 screen or larger. On a
// small screen, or a large one scaled up (QT_SCALE_FACTOR=2 makes a 1920 x 1080 screen 960 x 540
// logical pixels), the 708 x 569 main window would reach past the bottom edge and hide the
// token's start row and the backstory button.
#include "ui/side/screen_fit.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

namespace veskor {

namespace {

// One direction: the start after the smallest move into [low, low + room).
int FittedStart(int start, int length, int low, int room)
{
    if (length >= room)
        return low;
    if (start < low)
        return low;
    if (start + length > low + room)
        return low + room - length;
    return start;
}

QMargins KnownFrame(const QWidget* window)
{
    if (!window->isVisible() || !window->windowHandle())
        return {};
    return window->windowHandle()->frameMargins();
}

QMargins FrameMargins(const QWidget* window)
{
    QMargins frame = KnownFrame(window);
    if (!frame.isNull())
        return frame;
    // The game's windows share one frame style, so a shown one tells the others' frame.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        frame = KnownFrame(other);
        if (!frame.isNull())
            return frame;
    }
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0};
}

} // namespace

QPoint FittedTopLeft(QRect frame, QRect available)
{
    return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.height())};
}

void KeepOnScreen(QWidget* window)
{
    const QRect client = window->geometry();
    QScreen* screen = QGuiApplication::screenAt(client.center());
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QRect outer = client.marginsAdded(FrameMargins(window));
    const QPoint fitted = FittedTopLeft(outer, screen->availableGeometry());
    if (fitted != outer.topLeft())
        window->setGeometry(client.translated(fitted - outer.topLeft()));
}

} // namespace veskor
