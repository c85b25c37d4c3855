// FluidSynth loaded on demand: the game's calls go through these stand-ins to the library.
//
// FluidSynth brings some forty libraries with it (sound servers, codecs, GLib); linked at load
// time they cost the first frame about 10 ms and 4 MB, before anything plays. Loaded from the
// music thread at the first "open" they cost nothing until then, and a missing library leaves
// the game silent instead of unable to start.
#include "media/fluid_library.h"

#include <dlfcn.h>
#include <fluidsynth.h>

#include <mutex>

// Every FluidSynth function the game calls: result, name, parameters, arguments.
#define VESKOR_FLUID_FUNCTIONS(X)                                                                  \
    X(fluid_settings_t*, new_fluid_settings, (void), ())                                           \
    X(void, delete_fluid_settings, (fluid_settings_t * settings), (settings))                      \
    X(int, fluid_settings_setint, (fluid_settings_t * settings, const char* name, int val),        \
      (settings, name, val))                                                                       \
    X(int, fluid_settings_setstr,                                                                  \
      (fluid_settings_t * settings, const char* name, const char* str), (settings, name, str))     \
    X(int, fluid_settings_dupstr, (fluid_settings_t * settings, const char* name, char** str),     \
      (settings, name, str))                                                                       \
    X(void, fluid_free, (void* ptr), (ptr))                                                        \
    X(fluid_log_function_t, fluid_set_log_function,                                                \
      (int level, fluid_log_function_t fun, void* data), (level, fun, data))                       \
    X(int, fluid_is_midifile, (const char* filename), (filename))                                  \
    X(fluid_synth_t*, new_fluid_synth, (fluid_settings_t * settings), (settings))                  \
    X(void, delete_fluid_synth, (fluid_synth_t * synth), (synth))                                  \
    X(int, fluid_synth_sfload, (fluid_synth_t * synth, const char* filename, int reset_presets),   \
      (synth, filename, reset_presets))                                                            \
    X(int, fluid_synth_pin_preset, (fluid_synth_t * synth, int sfont_id, int bank, int preset),    \
      (synth, sfont_id, bank, preset))                                                             \
    X(int, fluid_synth_unpin_preset, (fluid_synth_t * synth, int sfont_id, int bank, int preset),  \
      (synth, sfont_id, bank, preset))                                                             \
    X(int, fluid_synth_all_sounds_off, (fluid_synth_t * synth, int chan), (synth, chan))           \
    X(int, fluid_synth_system_reset, (fluid_synth_t * synth), (synth))                             \
    X(fluid_player_t*, new_fluid_player, (fluid_synth_t * synth), (synth))                         \
    X(void, delete_fluid_player, (fluid_player_t * player), (player))                              \
    X(int, fluid_player_add_mem, (fluid_player_t * player, const void* buffer, size_t len),        \
      (player, buffer, len))                                                                       \
    X(int, fluid_player_set_tick_callback,                                                         \
      (fluid_player_t * player, handle_midi_tick_func_t handler, void* handler_data),              \
      (player, handler, handler_data))                                                             \
    X(int, fluid_player_play, (fluid_player_t * player), (player))                                 \
    X(int, fluid_player_stop, (fluid_player_t * player), (player))                                 \
    X(int, fluid_player_get_status, (fluid_player_t * player), (player))                           \
    X(fluid_audio_driver_t*, new_fluid_audio_driver,                                               \
      (fluid_settings_t * settings, fluid_synth_t * synth), (settings, synth))                     \
    X(void, delete_fluid_audio_driver, (fluid_audio_driver_t * driver), (driver))

namespace {

struct FluidApi {
#define VESKOR_POINTER(result, name, params, args) result(*name) params = nullptr;
    VESKOR_FLUID_FUNCTIONS(VESKOR_POINTER)
#undef VESKOR_POINTER
};

FluidApi api;

bool Load()
{
    // Global, so that the sound libraries FluidSynth brings (ALSA's error printer) can be found.
    void* library = dlopen("libfluidsynth.so.3", RTLD_NOW | RTLD_GLOBAL);
    if (!library)
        return false;
    FluidApi found;
    bool complete = true;
#define VESKOR_RESOLVE(result, name, params, args)                                                 \
    found.name = reinterpret_cast<decltype(found.name)>(dlsym(library, #name));                    \
    complete = complete && found.name != nullptr;
    VESKOR_FLUID_FUNCTIONS(VESKOR_RESOLVE)
#undef VESKOR_RESOLVE
    if (!complete)
        return false; // an unknown version: the library stays loaded, unused
    api = found;
    return true;
}

} // namespace

namespace veskor {

bool FluidSynthLoaded()
{
    static std::once_flag once;
    static bool loaded = false;
    std::call_once(once, [] { loaded = Load(); });
    return loaded;
}

} // namespace veskor

// The stand-ins, under the library's own names, so the music code reads as plain FluidSynth.
extern "C" {
#define VESKOR_FORWARD(result, name, params, args)                                                 \
    result name params { return api.name args; }
VESKOR_FLUID_FUNCTIONS(VESKOR_FORWARD)
#undef VESKOR_FORWARD
}
