// The field `pole`: the landscape picture, a persistent drawing layer in millimetres, and the keys.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPointF>
#include <QString>
#include <memory>

#include "ui/main/picture_box.h"

namespace veskor {

class FieldBox : public PictureBox {
    Q_OBJECT
public:
    FieldBox(QWidget* parent, const QPixmap& picture);
    ~FieldBox() override;

    // The frame of the rectangle with the opposite corners a and b (field millimetres), one pixel
    // wide, on the pixel grid of the token's box.
    void PaintBox(QPointF a, QPointF b, const QColor& colour);
    // A circle outline one pixel wide around centre, in field millimetres.
    void Circle(QPointF centre, float radius, const QColor& colour);
    // Clears the drawing back to the bare picture.
    void ClearDrawing();
    bool HasDrawing() const { return !layerEmpty_; }
    // The drawing layer, for tests and benchmarks.
    const QImage& Layer();
    // What a screen reader reads as the field's description.
    void SetDescriptionWords(const QString& words) { descriptionWords_ = words; }
    const QString& DescriptionWords() const { return descriptionWords_; }

signals:
    // A key pressed while the field holds the focus: its key code and shift state.
    void KeyDown(int keyCode, int shift);

protected:
    void keyPressEvent(class QKeyEvent* event) override;
    void paintOverPicture(QPainter& painter) override;

private:
    QPainter& Painter();
    void FinishDrawing();
    const QImage& Ring(double radiusPx, const QColor& colour);

    QImage layer_;
    bool layerEmpty_ = true;
    // Kept open between drawings: opening a painter costs more than a small drawing.
    std::unique_ptr<QPainter> painter_;
    // Circle outlines by radius and colour, drawn once and then stamped.
    QHash<quint64, QImage> rings_;
    QString descriptionWords_;
};

} // namespace veskor
