// The start button: a picture button that keeps the arrow keys for the token.
#pragma once

#include <QPushButton>

namespace veskor {

class StartButton : public QPushButton {
    Q_OBJECT
public:
    explicit StartButton(QWidget* parent);

signals:
    // Every key pressed while the button holds the focus: its key code and shift state.
    void KeyDown(int keyCode, int shift);

protected:
    void keyPressEvent(class QKeyEvent* event) override;
};

} // namespace veskor
