// A picture box.
#include "ui/main/picture_box.h"

#include <QPainter>

namespace veskor {

// Paints in layers: the frame, the background fill, the picture, then the paintOverPicture hook,
// which draws in coordinates that start inside the frame.
PictureBox::PictureBox(QWidget* parent, const QPixmap& picture, bool sunkenBorder)
    : QFrame(parent), picture_(picture)
{
    if (sunkenBorder) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    }
    // Qt then erases nothing before a paint, so the fill in paintEvent must cover what the picture
    // leaves bare.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    painter.translate(contentsRect().topLeft());
    painter.fillRect(QRect(QPoint(0, 0), contentsRect().size()), palette().window());
    painter.drawPixmap(0, 0, picture_);
    paintOverPicture(painter);
}

} // namespace veskor
