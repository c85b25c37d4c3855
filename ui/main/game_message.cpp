// The game's modal message box.
#include "ui/main/game_message.h"

#include <QApplication>
#include <QMessageBox>

namespace veskor {

void ShowGameMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kGameTitle), text, QMessageBox::Ok,
                    parent);
    box.exec();
    // Some window systems leave no window active when a modal box closes; the game must go on
    // taking arrow keys without a click.
    if (parent && parent->isVisible() && !QApplication::activeWindow())
        parent->activateWindow();
}

} // namespace veskor
