// Loads the FluidSynth module with QLibrary: FluidSynth is not linked into the game at start-up.
#include "media/synth_module.h"

#include <QCoreApplication>
#include <QLibrary>

#include <map>
#include <mutex>

namespace veskor {

MakeMusicSynthFn LoadSynthModule(const QString& path)
{
    const QString file = path.isEmpty()
                             ? QCoreApplication::applicationDirPath() + "/" + kMusicSynthModuleFile
                             : path;
    // Never unloaded: the audio thread, or a thread left behind in a dead sound server, may still
    // run the module's code while the process ends.
    // The table itself is never destroyed either, so that what it holds stays reachable.
    static std::mutex mutex;
    static auto* loaded = new std::map<QString, QLibrary*>;
    std::lock_guard lock(mutex);
    QLibrary*& library = (*loaded)[file];
    if (!library) {
        library = new QLibrary(file);
        library->setLoadHints(QLibrary::PreventUnloadHint);
    }
    if (!library->isLoaded() && !library->load())
        return nullptr;
    return reinterpret_cast<MakeMusicSynthFn>(library->resolve(kMakeMusicSynthName));
}

} // namespace veskor
