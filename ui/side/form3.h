// The game-over window Form3, shown for a second after a trap hit.
#pragma once

#include "ui/side/picture_window.h"

namespace veskor {

class Form3 : public PictureWindow {
    Q_OBJECT
public:
    Form3();
};

} // namespace veskor
