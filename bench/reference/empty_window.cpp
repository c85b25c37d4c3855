// An empty Qt 6 window and nothing else: what start-up, memory and closing cost any Qt program.
// Built with VESKOR_LINK_FLUIDSYNTH it also links the synthesizer without using it; built with
// VESKOR_TRACE it writes the game's start-up marks, so that both starts can be laid side by side.
#include <QApplication>
#include <QWidget>

#ifdef VESKOR_LINK_FLUIDSYNTH
#include <fluidsynth.h>
#endif
#ifdef VESKOR_TRACE
#include "ui/first_frame_watch.h"
#include "ui/startup_trace.h"
#define MARK(what) veskor::StartupMark(what)
#else
#define MARK(what)
#endif

int main(int argc, char** argv)
{
    MARK("main entered");
#ifdef VESKOR_LINK_FLUIDSYNTH
    // One call, so the linker keeps the library and the loader has to map it and its dependencies.
    if (argc > 99)
        return fluid_version_str()[0];
#endif
    QApplication app(argc, argv);
    MARK("application made");
    QWidget window;
    MARK("main window made");
#ifdef VESKOR_TRACE
    veskor::FirstFrameWatch firstFrame;
    veskor::TraceFirstFrame(firstFrame);
#endif
    window.show();
    MARK("main window shown");
    return app.exec();
}
