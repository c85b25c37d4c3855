// The common frame of the side windows: fixed size, close box only, the game's icon.
#pragma once

#include <QRect>
#include <QWidget>

class QString;

namespace veskor {

// A top-level window whose client area stands at a fixed place on the screen with a fixed
// size. It is destroyed when the player closes it; its owner keeps only a QPointer.
class SideWindow : public QWidget {
    Q_OBJECT
public:
    // client: the client area in logical screen pixels. type: Qt::Window, or Qt::Dialog for
    // a window that window managers keep in front of the window it belongs to.
    SideWindow(const QString& caption, QRect client, Qt::WindowType type = Qt::Window);
};

} // namespace veskor
