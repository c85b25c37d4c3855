// Qt's own buttons and menus speak Russian once the game has set its texts up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ui/main/russian_texts.h"

namespace veskor {
namespace {

TEST(RussianTexts, QtsOwnButtonsAndMenusReadInRussian)
{
    ASSERT_TRUE(InstallRussianTexts(*QCoreApplication::instance()));
    QMessageBox box(QMessageBox::NoIcon, "ВЕСКОРЬ", "текст", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString("Отмена"));
    // The read-only text box's context menu.
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "&Copy"), QString("&Копировать"));
    EXPECT_EQ(QCoreApplication::translate("QWidgetTextControl", "Select All"),
              QString("Выделить всё"));
}

} // namespace
} // namespace veskor
