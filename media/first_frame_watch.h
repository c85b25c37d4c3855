// Tells when the window thread has put its first frame on the screen, or has none to show.
#pragma once

#include <QObject>

#include <functional>

namespace veskor {

// Calls `seen` once on the window thread: at the first moment the event loop would wait after a
// top-level window has painted, or when it would wait with no window shown at all, or after
// kLongestWaitMsec whatever happens (a window that is never exposed). A player cannot hear the
// few milliseconds this holds the music back, but would see them taken from the first frame.
class FirstFrameWatch : public QObject {
    Q_OBJECT
public:
    FirstFrameWatch(QObject* parent, std::function<void()> seen);
    static constexpr int kLongestWaitMsec = 2000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AboutToBlock();
    void Fire();

    std::function<void()> seen_;
    bool painted_ = false;
    bool fired_ = false;
};

} // namespace veskor
