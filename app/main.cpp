// The game's entry point: the window platform, the application, Qt's own texts in Russian, and
// the main window.
#include <QApplication>

#include "app/font_warm_up.h"
#include "app/window_platform.h"
#include "ui/main/form1.h"
#include "ui/main/russian_texts.h"
#include "ui/startup_trace.h"

int main(int argc, char** argv)
{
    veskor::StartupMark("main entered");
    if (!veskor::PrepareWindowPlatform())
        return 1;
    // The first thread beside the main one: whatever sets the environment comes before it.
    veskor::FontWarmUp fonts;
    veskor::PlatformFailureGuard guard;
    QApplication app(argc, argv);
    guard.Done();
    fonts.ApplicationMade();
    veskor::StartupMark("application made");
    QApplication::setApplicationName(QStringLiteral("veskor"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.veskor.Veskor"));
    veskor::InstallRussianTexts(app);
    veskor::StartupMark("translations installed");

    veskor::Form1 form1;
    veskor::StartupMark("main window made");
    fonts.Join(); // before the first paint looks up its fonts
    veskor::StartupMark("fonts read");
    veskor::TraceFirstFrame(&form1);
    form1.show();
    veskor::StartupMark("main window shown");
    return app.exec();
}
