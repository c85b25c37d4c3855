// A side window that shows one picture.
#include "ui/side/picture_window.h"

#include <QFrame>
#include <QLabel>
#include <QString>

#include "ui/picture.h"

namespace veskor {

PictureWindow::PictureWindow(const QString& caption, QRect client, QRect box,
                             const QString& picture)
    : SideWindow(caption, client, Qt::Dialog)
{
    // The box reaches past the client area on the right and at the bottom; the window
    // clips it, so the picture inside its border fills the client area almost exactly.
    Picture1 = new QLabel(this);
    Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1->setLineWidth(2);
    Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Picture1->setPixmap(LoadPicture(picture));
    Picture1->setGeometry(box);
}

} // namespace veskor
