// Finds and loads the FluidSynth module (veskor-fluidsynth.so) on the music thread.
#pragma once

#include <QString>

#include "media/music_synth.h"

namespace veskor {

// The module's factory, or nullptr when the module, FluidSynth or one of FluidSynth's own
// libraries is missing: then the game stays silent. `path` empty: the module beside the game's
// executable. The module stays loaded to the end of the process.
MakeMusicSynthFn LoadSynthModule(const QString& path);

} // namespace veskor
