// Silences FluidSynth's log and ALSA's error printer (ALSA is FluidSynth's fallback device).
#include "media/fluidsynth/quiet_sound_libraries.h"

#include <alsa/asoundlib.h>
#include <fluidsynth.h>

#include <mutex>

namespace veskor {
namespace {

void DropFluidMessage(int, const char*, void*) {}
void DropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

} // namespace

void QuietSoundLibraries()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level = FLUID_PANIC; level < LAST_LOG_LEVEL; ++level)
            fluid_set_log_function(level, DropFluidMessage, nullptr);
        snd_lib_error_set_handler(DropAlsaMessage);
    });
}

} // namespace veskor
