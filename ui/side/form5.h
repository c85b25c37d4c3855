// The backstory window Form5: the premise of the game in a read-only text box.
#pragma once

#include <QPointer>

#include "ui/side/side_window.h"

class QCloseEvent;
class QLabel;
class QPlainTextEdit;

namespace veskor {

class Form5 : public SideWindow {
    Q_OBJECT
public:
    // mainWindow: activated again when the player closes this window.
    explicit Form5(QWidget* mainWindow);

    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void Form5_Unload();

    QPointer<QWidget> mainWindow_;
};

} // namespace veskor
