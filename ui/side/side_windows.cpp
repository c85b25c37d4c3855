// Creation and life cycle of the side windows (bare until the windows themselves are built).
#include "ui/side/side_windows.h"

#include <QWidget>

namespace veskor {

class Form3 : public QWidget {};
class Form4 : public QWidget {};
class Form5 : public QWidget {};

SideWindows::SideWindows(QWidget* mainWindow) : mainWindow_(mainWindow) {}
void SideWindows::ShowGameOver() {}
void SideWindows::ShowVictory() {}
void SideWindows::HidePictures() {}
void SideWindows::ShowBackstory() {}
Form3* SideWindows::GameOver() const { return form3_; }
Form4* SideWindows::Victory() const { return form4_; }
Form5* SideWindows::Backstory() const { return form5_; }

} // namespace veskor
