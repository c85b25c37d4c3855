// The token `kvorlik`: a picture box whose place is kept in whole twips and read in millimetres.
#pragma once

#include "ui/main/picture_box.h"

namespace veskor {

class TokenBox : public PictureBox {
    Q_OBJECT
public:
    // leftTwips, topTwips: the design position inside the field.
    TokenBox(QWidget* field, const QPixmap& picture, int leftTwips, int topTwips);

    float Left() const; // field millimetres
    float Top() const;  // field millimetres
    void Move(float leftMm, float topMm);
    int LeftTwips() const { return leftTwips_; }
    int TopTwips() const { return topTwips_; }

private:
    void Place();

    int leftTwips_;
    int topTwips_;
};

} // namespace veskor
