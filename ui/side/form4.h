// The victory window Form4, shown for a second after a level is won.
#pragma once

#include "ui/side/picture_window.h"

namespace veskor {

class Form4 : public PictureWindow {
    Q_OBJECT
public:
    Form4();
};

} // namespace veskor
