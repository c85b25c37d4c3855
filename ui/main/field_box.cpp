// The field `pole`.
#include "ui/main/field_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/main/key_codes.h"
#include "ui/twips.h"

namespace veskor {

FieldBox::FieldBox(QWidget* parent, const QPixmap& picture) : PictureBox(parent, picture, true)
{
    setFocusPolicy(Qt::StrongFocus);
}

QImage& FieldBox::LayerForDrawing()
{
    // The layer is a bitmap at device resolution: drawing costs the same after a thousand
    // steps as after one, and a repaint only blits it.
    const qreal dpr = devicePixelRatioF();
    const QSize size = contentsRect().size() * dpr;
    if (layer_.size() != size || layer_.devicePixelRatio() != dpr) {
        layer_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        layer_.setDevicePixelRatio(dpr);
        layer_.fill(Qt::transparent);
    }
    layerEmpty_ = false;
    return layer_;
}

void FieldBox::PaintBox(QPointF a, QPointF b, const QColor& colour)
{
    // Both corners belong to the box, so a box of zero width still paints a line.
    const int x1 = static_cast<int>(std::lround(std::min(a.x(), b.x()) * kPixelsPerMm));
    const int x2 = static_cast<int>(std::lround(std::max(a.x(), b.x()) * kPixelsPerMm));
    const int y1 = static_cast<int>(std::lround(std::min(a.y(), b.y()) * kPixelsPerMm));
    const int y2 = static_cast<int>(std::lround(std::max(a.y(), b.y()) * kPixelsPerMm));
    const QRect box(x1, y1, x2 - x1 + 1, y2 - y1 + 1);
    QPainter painter(&LayerForDrawing());
    painter.fillRect(box, colour);
    update(box.translated(contentsRect().topLeft()));
}

void FieldBox::Circle(QPointF centre, float radius, const QColor& colour)
{
    const QPointF c = centre * kPixelsPerMm;
    const double r = radius * kPixelsPerMm;
    QPainter painter(&LayerForDrawing());
    // Plain pixel rings: 26 of them side by side fill the dot solidly, without the
    // half-transparent seams that antialiased rings leave between them.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(c, r, r);
    const int reach = static_cast<int>(std::ceil(r)) + 2;
    update(QRect(c.toPoint() - QPoint(reach, reach), QSize(2 * reach, 2 * reach))
               .translated(contentsRect().topLeft()));
}

void FieldBox::ClearDrawing()
{
    if (layerEmpty_)
        return;
    layer_.fill(Qt::transparent);
    layerEmpty_ = true;
    update();
}

void FieldBox::paintOverPicture(QPainter& painter)
{
    if (!layerEmpty_)
        painter.drawImage(0, 0, layer_);
}

void FieldBox::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(KeyCode(*event), ShiftState(*event));
}

} // namespace veskor
