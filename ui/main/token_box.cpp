// The token `kvorlik`.
#include "ui/main/token_box.h"

#include "ui/twips.h"

namespace veskor {

namespace {
constexpr int kTokenTwips = 283; // one cell, 4.9918 mm
}

TokenBox::TokenBox(QWidget* field, const QPixmap& picture, int leftTwips, int topTwips)
    : PictureBox(field, picture, false), leftTwips_(leftTwips), topTwips_(topTwips)
{
    resize(TwipsToPx(kTokenTwips), TwipsToPx(kTokenTwips));
    Place();
}

float TokenBox::Left() const { return TwipsToMm(leftTwips_); }
float TokenBox::Top() const { return TwipsToMm(topTwips_); }

void TokenBox::Move(float leftMm, float topMm)
{
    leftTwips_ = MmToTwips(leftMm);
    topTwips_ = MmToTwips(topMm);
    Place();
}

void TokenBox::Place()
{
    // Positions are inside the field's border, as the field's own drawing is.
    const QWidget* field = parentWidget();
    const QPoint inner = field ? field->contentsRect().topLeft() : QPoint();
    move(inner + TwipsToPx(leftTwips_, topTwips_));
}

} // namespace veskor
