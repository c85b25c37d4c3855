// The first-frame watch: an application event filter for the first paint of a window, and the
// event loop's first wait after it.
#include "ui/first_frame_watch.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace veskor {
namespace {

bool AnyWindow(bool (QWindow::*state)() const)
{
    const auto windows = QGuiApplication::topLevelWindows();
    return std::any_of(windows.begin(), windows.end(), [&](QWindow* w) { return (w->*state)(); });
}

} // namespace

FirstFrameWatch::FirstFrameWatch(QObject* parent) : QObject(parent)
{
    auto* dispatcher = QAbstractEventDispatcher::instance(thread());
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()) || !dispatcher) {
        // No windows in this process, or no event loop to wait for: nothing to yield to.
        QTimer::singleShot(0, this, &FirstFrameWatch::Fire);
        return;
    }
    painted_ = AnyWindow(&QWindow::isExposed); // a window already on the screen
    QCoreApplication::instance()->installEventFilter(this);
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            &FirstFrameWatch::AboutToBlock);
    QTimer::singleShot(kLongestWaitMsec, this, &FirstFrameWatch::Fire);
}

bool FirstFrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (!painted_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow()) {
        painted_ = true;
        emit Painted();
    }
    return false;
}

void FirstFrameWatch::AboutToBlock()
{
    // Painted and flushed by now: the frame is the window system's.
    if (painted_ || !AnyWindow(&QWindow::isVisible))
        Fire();
}

void FirstFrameWatch::Fire()
{
    if (fired_)
        return;
    fired_ = true;
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    if (auto* dispatcher = QAbstractEventDispatcher::instance(thread()))
        disconnect(dispatcher, nullptr, this, nullptr);
    emit Seen();
}

} // namespace veskor
