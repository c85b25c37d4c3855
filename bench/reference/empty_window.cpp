// An empty Qt 6 window and nothing else: what start-up, memory and closing cost any Qt program.
// Built with VESKOR_LINK_FLUIDSYNTH it also links the synthesizer without using it.
#include <QApplication>
#include <QWidget>

#ifdef VESKOR_LINK_FLUIDSYNTH
#include <fluidsynth.h>
#endif

int main(int argc, char** argv)
{
#ifdef VESKOR_LINK_FLUIDSYNTH
    // One call, so the linker keeps the library and the loader has to map it and its dependencies.
    if (argc > 99)
        return fluid_version_str()[0];
#endif
    QApplication app(argc, argv);
    QWidget window;
    window.show();
    return app.exec();
}
