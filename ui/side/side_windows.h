// The windows beside the main window: game over (Form3), victory (Form4), backstory (Form5).
#pragma once

#include <QPointer>

class QWidget;

namespace veskor {

class Form3;
class Form4;
class Form5;

// Creates each window on its first show, keeps it while hidden, and forgets it once the
// player closes it, so that the next show builds it anew.
class SideWindows {
public:
    explicit SideWindows(QWidget* mainWindow);
    ~SideWindows(); // deletes the windows still open: the game is ending
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    void ShowGameOver();  // Form3, modeless, active in front of the main window
    void ShowVictory();   // Form4, the same
    void HidePictures();  // hides Form3, then Form4; the main window becomes active again
    void ShowBackstory(); // Form5, modeless; closing it activates the main window again

    // The windows that exist now; null before the first show and after a close.
    Form3* GameOver() const;
    Form4* Victory() const;
    Form5* Backstory() const;

private:
    QWidget* mainWindow_;
    QPointer<Form3> form3_;
    QPointer<Form4> form4_;
    QPointer<Form5> form5_;
};

} // namespace veskor
