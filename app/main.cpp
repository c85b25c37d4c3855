// The game's entry point: the sound server's names for the music, a silent desktop bus left
// alone, the window platform, the application, quiet libraries, Qt's own texts in Russian, and
// the main window.
#include <QApplication>

#include "app/desktop_bus.h"
#include "app/font_warm_up.h"
#include "app/quiet_glib.h"
#include "app/system.h"
#include "app/window_platform.h"
#include "ui/main/form1.h"
#include "ui/main/russian_texts.h"
#include "ui/startup_trace.h"

namespace {

// The game's application id: its .desktop entry and its installed icon carry this name.
constexpr char kAppId[] = "io.github.veskor.Veskor";

} // namespace

int main(int argc, char** argv)
{
    veskor::StartupMark("main entered");
    // Set before any thread starts, since setting the environment is not thread-safe.
    veskor::NameMusicStream(kAppId);
    veskor::LeaveASilentDesktopBus();
    if (!veskor::PrepareWindowPlatform())
        return 1;
    // The first thread beside the main one: whatever sets the environment comes before it.
    veskor::FontWarmUp fonts;
    veskor::PlatformFailureGuard guard;
    QApplication app(argc, argv);
    guard.Done();
    veskor::QuietGlibMessages();
    fonts.ApplicationMade();
    veskor::StartupMark("application made");
    QApplication::setApplicationName(QStringLiteral("veskor"));
    QApplication::setDesktopFileName(QString::fromLatin1(kAppId));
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
