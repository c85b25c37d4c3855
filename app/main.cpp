// The game's entry point: the sound server's names for the music, a silent desktop bus left
// alone, the window platform, the application, quiet libraries, Qt's own texts in Russian, then
// the game itself: the data folder, the hidden window Form2 with the music, and the main window
// Form1 that uses them.
#include <QApplication>

#include "app/desktop_bus.h"
#include "app/font_warm_up.h"
#include "app/quiet_glib.h"
#include "app/system.h"
#include "app/window_platform.h"
#include "media/form2.h"
#include "media/mm_control.h"
#include "store/data_folder.h"
#include "ui/first_frame_watch.h"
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

    // The data folder is the folder the game was started in, fixed here for the whole run.
    veskor::Form2 form2(veskor::CurrentDataFolder());
    veskor::Form1 form1(form2);
    veskor::StartupMark("main window made");
    fonts.Join(); // before the first paint looks up its fonts
    veskor::StartupMark("fonts read");
    // The music starts once the first frame is on the screen, so that loading the synthesizer
    // takes nothing from it; the start-up trace marks that same moment.
    veskor::FirstFrameWatch firstFrame;
    QObject::connect(&firstFrame, &veskor::FirstFrameWatch::Seen, form2.MMControl1,
                     &veskor::MMControl::Start);
    veskor::TraceFirstFrame(firstFrame);
    form1.show();
    veskor::StartupMark("main window shown");
    return app.exec();
}
