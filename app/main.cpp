// The game's entry point: the application, quiet libraries, Qt's own texts in Russian, and the
// main window.
#include <QApplication>

#include "app/quiet_glib.h"
#include "ui/main/form1.h"
#include "ui/main/russian_texts.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    veskor::QuietGlibMessages();
    QApplication::setApplicationName(QStringLiteral("veskor"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.veskor.Veskor"));
    veskor::InstallRussianTexts(app);

    veskor::Form1 form1;
    form1.show();
    return app.exec();
}
