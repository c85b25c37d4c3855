// The game's modal message box.
#include "ui/main/game_message.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>

namespace veskor {

void ShowGameMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kGameTitle), text, QMessageBox::Ok,
                    parent);
    // The game's messages are one sentence each. The box wraps any text wider than 500 pixels,
    // which left the last word of the trap message alone on a second line: a label as wide as
    // its sentence keeps the sentence on one line.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 2);
    box.exec();
    // Some window systems leave no window active when a modal box closes; the game must go on
    // taking arrow keys without a click.
    if (parent && parent->isVisible() && !QApplication::activeWindow())
        parent->activateWindow();
}

} // namespace veskor
