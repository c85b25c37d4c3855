// Keeps a window on its screen.
//
// The game places every window at a fixed position made for a 640 x 480 screen or larger. On a
// small screen, or a large one scaled up (QT_SCALE_FACTOR=2 makes a 1920 x 1080 screen 960 x 540
// logical pixels), the 708 x 569 main window would reach past the bottom edge and hide the
// token's start row and the backstory button.
#include "ui/side/screen_fit.h"

#include <QApplication>
#include <QEvent>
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

QScreen* ScreenUnder(const QWidget* window, QRect client)
{
    QScreen* screen = QGuiApplication::screenAt(client.center());
    return screen ? screen : window->screen();
}

// Places the window from the client rectangle the game gave it, moved onto the screen if needed.
void Fit(QWidget* window, QRect client, QMargins frame)
{
    QScreen* screen = ScreenUnder(window, client);
    if (!screen)
        return;
    const QRect outer = client.marginsAdded(frame);
    const QRect fitted =
        client.translated(FittedTopLeft(outer, screen->availableGeometry()) - outer.topLeft());
    if (fitted != window->geometry())
        window->setGeometry(fitted);
}

// Before the first show the window manager's frame is only guessed; once the window is framed
// (it moves, shows or is activated), the place is fitted again from the game's own position with
// the real frame, so the move is just enough. A window someone else has moved meanwhile (the
// window manager, the player) is left where it is. Ends itself after that.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* window, QRect client)
        : QObject(window), window_(window), client_(client), placed_(window->geometry())
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched != window_ ||
            (type != QEvent::Move && type != QEvent::Show && type != QEvent::WindowActivate))
            return false;
        const QMargins frame = KnownFrame(window_);
        if (frame.isNull() && type != QEvent::WindowActivate)
            return false;
        window_->removeEventFilter(this);
        deleteLater();
        if (!frame.isNull() && window_->geometry() == placed_)
            Fit(window_, client_, frame);
        return false;
    }

private:
    QWidget* window_;
    QRect client_;
    QRect placed_;
};

} // namespace

QPoint FittedTopLeft(QRect frame, QRect available)
{
    return {FittedStart(frame.left(), frame.width(), available.left(), available.width()),
            FittedStart(frame.top(), frame.height(), available.top(), available.height())};
}

void KeepOnScreen(QWidget* window)
{
    const QRect client = window->geometry();
    const QMargins known = KnownFrame(window);
    Fit(window, client, known.isNull() ? FrameMargins(window) : known);
    if (known.isNull())
        new FrameWatcher(window, client);
}

} // namespace veskor
