// A picture box: shows its picture at its own size from the top-left corner, clipped to the box.
#pragma once

#include <QFrame>
#include <QPixmap>

namespace veskor {

class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent, const QPixmap& picture, bool sunkenBorder);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Paints what lies over the picture; a picture box itself has nothing there.
    virtual void paintOverPicture(class QPainter&) {}

private:
    QPixmap picture_;
};

} // namespace veskor
