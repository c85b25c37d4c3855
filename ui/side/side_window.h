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
    // client: the client area in logical screen pixels.
    SideWindow(const QString& caption, QRect client);
};

} // namespace veskor
