// Which General MIDI bank the music plays through: the one the pieces are mixed for, when it is
// there.
#include "media/fluidsynth/bank_choice.h"

#include <array>
#include <filesystem>

namespace veskor {

std::span<const char* const> PreferredSoundBanks()
{
    // Not MuseScore_General_Full.sf3: its ensemble strings and pizzicato hold every velocity
    // layer, 50 to 145 MB decoded where the Lite form needs 3 to 6.
    static constexpr std::array<const char*, 1> kBanks = {
        "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3", // musescore-general-soundfont-small
    };
    return kBanks;
}

std::vector<std::string> SoundBankCandidates(const std::string& configured)
{
    std::vector<std::string> candidates(PreferredSoundBanks().begin(), PreferredSoundBanks().end());
    if (!configured.empty())
        candidates.push_back(configured);
    candidates.push_back(kSf2DefaultBank);
    return candidates;
}

std::string ChooseSoundBank(const std::vector<std::string>& candidates)
{
    for (const std::string& path : candidates) {
        std::error_code error;
        if (std::filesystem::is_regular_file(path, error))
            return path;
    }
    return {};
}

double SoundBankGain(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path file = std::filesystem::canonical(path, error);
    if (error)
        return kOtherBankGain;
    for (const char* mixed : PreferredSoundBanks())
        if (file.filename() == std::filesystem::path(mixed).filename())
            return kMixedBankGain;
    return kOtherBankGain;
}

} // namespace veskor
