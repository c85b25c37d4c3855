// The game's modal message box.
#include "ui/main/game_message.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>

namespace veskor {

namespace {

// The application's style, less the pictures on dialog buttons. The box's OK button is plain
// text, as on the platform the game was made for; and each picture Qt would put on it is a new
// icon whose scaled copies go into the shared pixmap cache under the icon's own key, so every box
// shown left about 1.5 kB behind there until the cache reached its 10 MB limit (seen as steady
// growth over an hour of play).
class PlainButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

QStyle* PlainButtons()
{
    static QPointer<QProxyStyle> style;
    if (!style) {
        style = new PlainButtonsStyle;
        style->setParent(qApp); // goes with the application, before the style it stands on
    }
    return style;
}

} // namespace

void ShowGameMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(kGameTitle), text, QMessageBox::NoButton,
                    parent);
    // The button box asks its own style whether its buttons carry pictures.
    if (auto* buttons = box.findChild<QDialogButtonBox*>())
        buttons->setStyle(PlainButtons());
    box.setStandardButtons(QMessageBox::Ok);
    // The game's messages of one sentence are kept on one line. The box wraps any text wider than
    // 500 pixels, which left the last word of the trap message alone on a second line: a label as
    // wide as its sentence keeps it whole. Longer texts (the saved level's refusals, a reason and
    // what follows from it) wrap as the box wraps them.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        label && !text.contains(QStringLiteral(". ")))
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) + 2);
    box.exec();
    // Some window systems leave no window active when a modal box closes; the game must go on
    // taking arrow keys without a click.
    if (parent && parent->isVisible() && !QApplication::activeWindow())
        parent->activateWindow();
}

} // namespace veskor
