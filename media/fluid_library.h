// FluidSynth, loaded when the first piece opens rather than when the game starts.
#pragma once

namespace veskor {

// Loads the library once, on whichever thread asks first, and says whether every function the
// game uses is there. Until it has said yes, no FluidSynth function may be called; when it
// says no (the library or one of its own libraries is missing), the game stays silent.
bool FluidSynthLoaded();

} // namespace veskor
