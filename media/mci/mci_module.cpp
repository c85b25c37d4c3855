// On Windows the music thread's synth is the MCI sequencer, part of the game itself: there is no
// module to load, and no FluidSynth.
#include "media/mci/mci_synth.h"
#include "media/synth_module.h"

namespace veskor {

MakeMusicSynthFn LoadSynthModule(const QString&) { return &MakeMciSynth; }

} // namespace veskor
