// The game's entry point: the application and its main window.
#include <QApplication>

#include "ui/main/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    veskor::Form1 form1;
    form1.show();
    return app.exec();
}
