// FluidSynth's own SoundFont loader, reading subsets of a bank (bank_subset.h) through file
// callbacks, by the names this hands out.
#pragma once

#include <fluidsynth.h>

#include <memory>
#include <string>

#include "media/fluidsynth/bank_subset.h"

namespace veskor {

// Adds to `synth` a loader that also reads subsets; call before loading any bank.
void AddSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings);
// The name under which that loader reads `image`, for fluid_synth_sfload: one name for every
// subset of a bank, which reads as the newest of them (all read the same samples). It stays
// readable until each ShareSubset under it has its DropSubset, since FluidSynth reads a bank's
// samples again whenever it needs them.
std::string ShareSubset(std::shared_ptr<const BankImage> image);
// Lets one share of the name go; call once no synth holds the bank loaded under it.
void DropSubset(const std::string& name);

} // namespace veskor
