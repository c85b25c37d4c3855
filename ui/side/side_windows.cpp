// Creation and life cycle of the side windows.
#include "ui/side/side_windows.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "ui/side/form3.h"
#include "ui/side/form4.h"
#include "ui/side/form5.h"

namespace veskor {

namespace {

void ShowInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// A picture window stays in front of the main window even while the main window's message
// box brings the main window up with it: window managers keep a dialog-type window above
// the window it belongs to.
void KeepInFrontOf(QWidget* window, QWidget* owner)
{
    if (!owner || !owner->windowHandle())
        return;
    window->winId(); // makes its native window, so that it has a handle to tie
    window->windowHandle()->setTransientParent(owner->windowHandle());
}

// Returns whether the window was on the screen.
bool HideIfShown(QWidget* window)
{
    if (!window || !window->isVisible())
        return false;
    window->hide();
    return true;
}

} // namespace

SideWindows::SideWindows(QWidget* mainWindow) : mainWindow_(mainWindow) {}

SideWindows::~SideWindows()
{
    delete form3_;
    delete form4_;
    delete form5_;
}

void SideWindows::ShowGameOver()
{
    if (!form3_) {
        form3_ = new Form3;
        KeepInFrontOf(form3_, mainWindow_);
    }
    ShowInFront(form3_);
}

void SideWindows::ShowVictory()
{
    if (!form4_) {
        form4_ = new Form4;
        KeepInFrontOf(form4_, mainWindow_);
    }
    ShowInFront(form4_);
}

void SideWindows::HidePictures()
{
    QWidget* active = QApplication::activeWindow();
    const bool pictureActive = active && (active == form3_ || active == form4_);
    bool hidden = HideIfShown(form3_);
    hidden = HideIfShown(form4_) || hidden;
    // The window manager would hand the activation to whichever window it likes; the main
    // window takes it back, so its focused control (normally the field) has the keys again.
    // An open message box keeps it, and so does a window the player has clicked meanwhile.
    if (!hidden || QApplication::activeModalWidget())
        return;
    active = QApplication::activeWindow();
    if (pictureActive || !active || active == form3_ || active == form4_) {
        mainWindow_->activateWindow();
        mainWindow_->raise();
    }
}

void SideWindows::ShowBackstory()
{
    // An open backstory window keeps its text where the player left it.
    if (!form5_)
        form5_ = new Form5(mainWindow_);
    ShowInFront(form5_);
}

Form3* SideWindows::GameOver() const { return form3_; }
Form4* SideWindows::Victory() const { return form4_; }
Form5* SideWindows::Backstory() const { return form5_; }

} // namespace veskor
