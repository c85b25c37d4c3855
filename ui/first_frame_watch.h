// Tells when the window thread has put its first frame on the screen, or has none to show.
#pragma once

#include <QObject>

namespace veskor {

// The one watch of the first frame: the game starts its music on Seen, and the start-up trace
// marks both signals. Painted comes at the first paint of a top-level window; Seen once after
// it, at the first moment the event loop would wait (the frame is painted and flushed to the
// window system by then), or when the loop would wait with no window shown at all, or after
// kLongestWaitMsec whatever happens (a window that is never exposed). A player cannot hear the
// few milliseconds this holds the music back, but would see them taken from the first frame.
class FirstFrameWatch : public QObject {
    Q_OBJECT
public:
    explicit FirstFrameWatch(QObject* parent = nullptr);
    static constexpr int kLongestWaitMsec = 2000;

signals:
    void Painted();
    void Seen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AboutToBlock();
    void Fire();

    bool painted_ = false;
    bool fired_ = false;
};

} // namespace veskor
