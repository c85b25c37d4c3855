// A side window that shows one picture in a sunken box larger than its client area.
#pragma once

#include "ui/side/side_window.h"

class QLabel;

namespace veskor {

class PictureWindow : public SideWindow {
    Q_OBJECT
public:
    // box: the picture box in client pixels; picture: the name of the game's picture.
    PictureWindow(const QString& caption, QRect client, QRect box, const QString& picture);

    QLabel* Picture1 = nullptr;
};

} // namespace veskor
