// The game's modal message box.
#include "ui/main/game_message.h"

#include <QMessageBox>

namespace veskor {

void ShowGameMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kGameTitle), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

} // namespace veskor
