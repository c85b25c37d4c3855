// The main window.
#pragma once
#include <QWidget>
namespace veskor {
class Form1 : public QWidget {
    Q_OBJECT
};
} // namespace veskor
