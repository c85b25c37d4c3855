// Loads the FluidSynth module with QLibrary: FluidSynth is not linked into the game at start-up.
#include "media/synth_module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace veskor {

MakeMusicSynthFn LoadSynthModule(const QString& path)
{
    const QString file = path.isEmpty()
                             ? QCoreApplication::applicationDirPath() + "/" + kMusicSynthModuleFile
                             : path;
    // Qt keeps one handle per file however often it is loaded, and a QLibrary going away leaves
    // the module loaded; the hint keeps it so at the process's end too, where a thread stuck in a
    // dead sound server may still run its code.
    QLibrary library(file);
    library.setLoadHints(QLibrary::PreventUnloadHint);
    return reinterpret_cast<MakeMusicSynthFn>(library.resolve(kMakeMusicSynthName));
}

} // namespace veskor
