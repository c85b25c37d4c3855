// An empty Qt 6 window and nothing else: what start-up, memory and closing cost any Qt program.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
