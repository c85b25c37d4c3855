// Silences FluidSynth's log and ALSA's error printer.
#include "media/quiet_libraries.h"

#include "media/fluid_library.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <mutex>

namespace veskor {
namespace {

void DropFluidMessage(int, const char*, void*) {}

// ALSA's handler type; matched by hand so that the game needs no ALSA headers. ALSA reaches us only
// through FluidSynth, so its symbol is looked up in the libraries already loaded.
extern "C" void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using AlsaSetHandler = int (*)(AlsaErrorHandler);

} // namespace

void QuietSoundLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (!FluidSynthLoaded())
            return;
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, DropFluidMessage, nullptr);
        if (auto set =
                reinterpret_cast<AlsaSetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
            set(DropAlsaMessage);
    });
}

} // namespace veskor
