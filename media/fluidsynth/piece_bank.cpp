// Loads the pieces' instruments as subsets of the sound bank, and keeps their samples decoded.
#include "media/fluidsynth/piece_bank.h"

#include "media/fluidsynth/subset_loader.h"

namespace veskor {

PieceBank::~PieceBank()
{
    for (const std::string& name : subsets_)
        DropSubset(name);
}

bool PieceBank::Start(fluid_synth_t* synth, fluid_settings_t* settings, const std::string& path)
{
    synth_ = synth;
    AddSubsetLoader(synth, settings);
    file_ = SoundBankFile::Read(path);
    if (file_)
        return true;
    font_ = fluid_synth_sfload(synth, path.c_str(), 1);
    return font_ != FLUID_FAILED;
}

void PieceBank::Load(const InstrumentKeys& instruments, std::mutex& render)
{
    if (!file_)
        return;
    InstrumentKeys fresh;
    for (const auto& [instrument, keys] : instruments) {
        Keys& loaded = asked_[instrument];
        if ((keys & ~loaded).none())
            continue;
        loaded |= keys;
        fresh[instrument] = loaded;
    }
    if (fresh.empty())
        return;
    std::set<Instrument> held;
    auto image = file_->Subset(fresh, &held);
    if (!image)
        return; // the bank has none of them: those notes stay silent, as with the whole bank
    const std::string name = ShareSubset(std::move(image));
    subsets_.push_back(name);
    std::lock_guard lock(render);
    // No preset is chosen here: the piece's own program changes choose them.
    const int font = fluid_synth_sfload(synth_, name.c_str(), 0);
    if (font == FLUID_FAILED)
        return;
    for (const Instrument& preset : held)
        fonts_[preset] = font;
}

std::pair<int, Instrument> PieceBank::Find(const Instrument& instrument) const
{
    if (!file_)
        return {font_, instrument};
    // FluidSynth's own fallbacks: a melodic program from bank 0, a drum kit as kit 0.
    const Instrument fallback =
        instrument.first == 128 ? Instrument{128, 0} : Instrument{0, instrument.second};
    for (const Instrument& preset : {instrument, fallback}) {
        auto it = fonts_.find(preset);
        if (it != fonts_.end())
            return {it->second, preset};
    }
    return {-1, instrument};
}

void PieceBank::Pin(const std::set<Instrument>& instruments)
{
    std::set<std::tuple<int, int, int>> wanted;
    for (const Instrument& instrument : instruments) {
        const auto [font, preset] = Find(instrument);
        if (font >= 0)
            wanted.insert({font, preset.first, preset.second});
    }
    for (const auto& [font, bank, program] : wanted)
        if (!pinned_.count({font, bank, program}) &&
            fluid_synth_pin_preset(synth_, font, bank, program) == FLUID_OK)
            pinned_.insert({font, bank, program});
    // Let go only after the new ones are in, so that a piece played again decodes nothing.
    for (auto it = pinned_.begin(); it != pinned_.end();) {
        if (wanted.count(*it)) {
            ++it;
            continue;
        }
        const auto& [font, bank, program] = *it;
        fluid_synth_unpin_preset(synth_, font, bank, program);
        it = pinned_.erase(it);
    }
}

} // namespace veskor
