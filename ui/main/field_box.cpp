// The field `pole`.
#include "ui/main/field_box.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "game/trap_field.h"
#include "ui/main/key_codes.h"
#include "ui/twips.h"

namespace veskor {

namespace {
// The step between the radii of a trap's rings.
constexpr double kRingStepMm = 0.1;

// The pixel where the token's box would begin with its edge at `mm`: the token keeps its place
// in whole twips, and its box begins at the pixel nearest to them.
int TokenGrid(double mm) { return TwipsToPx(MmToTwips(static_cast<float>(mm))); }
} // namespace

FieldBox::FieldBox(QWidget* parent, const QPixmap& picture) : PictureBox(parent, picture, true)
{
    setFocusPolicy(Qt::StrongFocus);
}

FieldBox::~FieldBox() = default;

QPainter& FieldBox::Painter()
{
    if (painter_)
        return *painter_;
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
    painter_ = std::make_unique<QPainter>(&layer_);
    return *painter_;
}

void FieldBox::FinishDrawing() { painter_.reset(); }

const QImage& FieldBox::Layer()
{
    FinishDrawing();
    return layer_;
}

void FieldBox::PaintBox(QPointF a, QPointF b, const QColor& colour)
{
    // Every cell the rectangle with corners a and b covers gets a frame of its own, one pixel
    // wide, on the token's own pixel grid and set one pixel in from all four sides of the cell:
    // the walked cells lie like stepping stones, each a free-standing square with two pixels of
    // painting between neighbours and one line weight everywhere, never a doubled rule. The frame
    // of the cell under the token lies wholly inside the token's box (no green beside it at any
    // scale), and the painting shows inside every frame. A side of zero length still marks the
    // one cell it begins.
    const double xMin = std::min(a.x(), b.x()), xMax = std::max(a.x(), b.x());
    const double yMin = std::min(a.y(), b.y()), yMax = std::max(a.y(), b.y());
    const int columns = std::max(1, static_cast<int>(std::lround((xMax - xMin) / kCellMm)));
    const int rows = std::max(1, static_cast<int>(std::lround((yMax - yMin) / kCellMm)));
    QPainter& painter = Painter();
    QRect dirty;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) {
            const double x = xMin + i * kCellMm, y = yMin + j * kCellMm;
            const int left = TokenGrid(x) + 1, top = TokenGrid(y) + 1;
            const int right = TokenGrid(x + kCellMm) - 2, bottom = TokenGrid(y + kCellMm) - 2;
            const int width = right - left + 1, height = bottom - top + 1;
            painter.fillRect(QRect(left, top, width, 1), colour);
            painter.fillRect(QRect(left, bottom, width, 1), colour);
            painter.fillRect(QRect(left, top, 1, height), colour);
            painter.fillRect(QRect(right, top, 1, height), colour);
            dirty |= QRect(left, top, width, height);
        }
    update(dirty.translated(contentsRect().topLeft()));
}

const QImage& FieldBox::Ring(double radiusPx, const QColor& colour)
{
    const qreal dpr = layer_.devicePixelRatio();
    const quint64 key = (quint64(std::lround(radiusPx * dpr * 1024)) << 32) | colour.rgba();
    auto found = rings_.constFind(key);
    if (found != rings_.constEnd())
        return *found;
    // An odd square with the ring centred on its middle pixel.
    const int half = static_cast<int>(std::ceil(radiusPx * dpr)) + 2;
    QImage ring(2 * half + 1, 2 * half + 1, QImage::Format_ARGB32_Premultiplied);
    ring.fill(Qt::transparent);
    {
        // A one-pixel outline, smoothed, and widened inwards by the step between a trap's rings
        // (0.1 mm) and one pixel more. The traps' rings grow from the middle, so each ring's
        // smoothed inner edge lands on the solid part of the rings drawn before it: together
        // they make a solid dot with one smooth rim, with no seam between rings and no hole of
        // background in the middle at any device pixel ratio.
        const double outer = radiusPx * dpr + 0.5;
        const double inner = radiusPx * dpr - kRingStepMm * kPixelsPerMm * dpr - 1.5;
        QPainterPath band;
        band.setFillRule(Qt::OddEvenFill);
        const QPointF middle(half + 0.5, half + 0.5);
        band.addEllipse(middle, outer, outer);
        if (inner > 0)
            band.addEllipse(middle, inner, inner);
        QPainter painter(&ring);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(band, colour);
    }
    ring.setDevicePixelRatio(dpr);
    return *rings_.insert(key, ring);
}

void FieldBox::Circle(QPointF centre, float radius, const QColor& colour)
{
    QPainter& painter = Painter();
    const qreal dpr = layer_.devicePixelRatio();
    const QImage& ring = Ring(radius * kPixelsPerMm, colour);
    // The centre snapped to a device pixel, so that one drawing of each ring serves every trap.
    const QPointF c = centre * kPixelsPerMm * dpr;
    const QPoint corner(static_cast<int>(std::floor(c.x())) - ring.width() / 2,
                        static_cast<int>(std::floor(c.y())) - ring.height() / 2);
    painter.drawImage(QPointF(corner) / dpr, ring);
    // One update for the whole field: a region of thousands of small rectangles costs more to
    // merge than the repaint it would save.
    update();
}

void FieldBox::ClearDrawing()
{
    if (layerEmpty_)
        return;
    FinishDrawing();
    layer_.fill(Qt::transparent);
    layerEmpty_ = true;
    update();
}

void FieldBox::paintOverPicture(QPainter& painter)
{
    FinishDrawing();
    if (!layerEmpty_)
        painter.drawImage(0, 0, layer_);
}

void FieldBox::keyPressEvent(QKeyEvent* event)
{
    emit KeyDown(KeyCode(*event), ShiftState(*event));
}

} // namespace veskor
