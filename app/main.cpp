// The game's entry point: the window platform, the application, Qt's own texts in Russian, and
// the main window.
#include <QApplication>

#include "app/window_platform.h"
#include "ui/main/form1.h"
#include "ui/main/russian_texts.h"

int main(int argc, char** argv)
{
    if (!veskor::PrepareWindowPlatform())
        return 1;
    veskor::PlatformFailureGuard guard;
    QApplication app(argc, argv);
    guard.Done();
    QApplication::setApplicationName(QStringLiteral("veskor"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.veskor.Veskor"));
    veskor::InstallRussianTexts(app);

    veskor::Form1 form1;
    form1.show();
    return app.exec();
}
