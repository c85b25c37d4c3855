// The sound bank as the synthesizer holds it: only the instruments the pieces play, decoded
// before they play.
#pragma once

#include <fluidsynth.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "media/fluidsynth/bank_subset.h"

namespace veskor {

class PieceBank {
public:
    PieceBank() = default;
    // After the synth it served has been deleted: lets go of the subsets' names.
    ~PieceBank();
    PieceBank(const PieceBank&) = delete;
    PieceBank& operator=(const PieceBank&) = delete;

    // Reads the bank at `path` for `synth`. A bank that can be cut into subsets is loaded piece
    // by piece; any other is loaded whole, now. False: no bank FluidSynth can play.
    bool Start(fluid_synth_t* synth, fluid_settings_t* settings, const std::string& path);
    // Makes a piece's instruments playable on its keys: a subset holding those that no earlier
    // piece asked for on these keys joins the synth's banks, under `render` (the synth's render
    // lock). An instrument asked for on new keys comes again with the keys of both, and being the
    // newest, is the one its program plays from then on.
    void Load(const InstrumentKeys& instruments, std::mutex& render);
    // Decodes the instruments' samples now, on the calling thread, so that the audio thread never
    // waits for them; lets go of those only the last piece used.
    void Pin(const std::set<Instrument>& instruments);

private:
    // The loaded bank and preset an instrument plays with; font -1 when none holds it.
    std::pair<int, Instrument> Find(const Instrument& instrument) const;

    fluid_synth_t* synth_ = nullptr;
    std::unique_ptr<SoundBankFile> file_; // null: the whole bank is loaded as font_
    int font_ = FLUID_FAILED;
    InstrumentKeys asked_;            // the keys each instrument's newest subset holds
    std::map<Instrument, int> fonts_; // each preset of the loaded subsets, and its subset
    std::set<std::tuple<int, int, int>> pinned_; // font, bank, program
    std::vector<std::string> subsets_;           // the names the subsets were loaded under
};

} // namespace veskor
