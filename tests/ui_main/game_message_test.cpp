// The game's message box on a desktop whose theme puts pictures on dialog buttons: its OK button
// stays plain text. A picture there was a new icon each time a box opened, and its scaled copies
// stayed behind in the shared pixmap cache: the slow growth of a long game on X.
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/modal_answerer.h"
#include "ui/main/game_message.h"

namespace veskor::testing {
namespace {

// A desktop whose theme puts pictures on dialog buttons, as the X desktops' themes do (the
// offscreen platform's does not).
class IconsOnButtons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

class GameMessage : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = QApplication::style()->name();
        QApplication::setStyle(new IconsOnButtons);
        parent.show();
    }
    void TearDown() override { QApplication::setStyle(old_); }

    QWidget parent;

private:
    QString old_;
};

TEST_F(GameMessage, TheOkButtonIsPlainTextWhateverTheTheme)
{
    bool plain = false;
    ModalAnswerer answer([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        plain =
            box && box->button(QMessageBox::Ok) && box->button(QMessageBox::Ok)->icon().isNull();
    });
    ShowGameMessage(&parent, QStringLiteral("Победа!"));
    EXPECT_TRUE(plain);
}

} // namespace
} // namespace veskor::testing
