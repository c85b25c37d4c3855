// A SoundFont cut down to the instruments a piece plays.
//
// FluidSynth keeps every preset, instrument and zone of a loaded bank in memory, about 2 kB a
// zone: the 2,000 zones of a General MIDI bank cost some 5 MB although a piece plays a handful of
// its instruments (and dynamic sample loading already decodes only those). A subset is the bank's
// own file seen through a new preset table: the same header, the same sample data, read from the
// file on demand, and a preset table that lists only the instruments asked for, each with only
// the zones of the keys it plays (a recorded bank keeps a sample every few keys, and dynamic
// sample loading decodes every sample a loaded zone names).
#pragma once

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace veskor {

using Instrument = std::pair<int, int>; // MIDI bank (128: percussion), program
using Keys = std::bitset<128>;          // the MIDI keys an instrument plays
using InstrumentKeys = std::map<Instrument, Keys>;

// What a subset is made of: runs of bytes of the bank's file, and bytes of its own.
struct BankImage {
    struct Run {
        std::uint64_t fileOffset = 0; // used when `bytes` is empty
        std::uint64_t length = 0;
        std::vector<char> bytes;
    };
    std::string path; // the bank's file
    std::vector<Run> runs;
    std::uint64_t Size() const;
};

class SoundBankFile {
public:
    // Reads the layout and preset table of an SF2 or SF3 file; nullptr when it is not one.
    static std::unique_ptr<SoundBankFile> Read(const std::string& path);

    // A bank holding the presets of `instruments` and those FluidSynth falls back on for them
    // (bank 0 for a melodic program, program 0 for a drum kit), or nullptr when it has none.
    // Each keeps the zones that sound one of its keys; a zone for none of them is left out.
    // `found` receives the instruments it holds.
    std::shared_ptr<const BankImage> Subset(const InstrumentKeys& instruments,
                                            std::set<Instrument>* found) const;
    // The same with every key of each instrument.
    std::shared_ptr<const BankImage> Subset(const std::set<Instrument>& instruments,
                                            std::set<Instrument>* found) const;

private:
    static std::unique_ptr<SoundBankFile> ReadWithTable(const std::string& path);
    std::shared_ptr<const BankImage> Cut(const InstrumentKeys& instruments,
                                         std::set<Instrument>* found) const;

    struct Range {
        std::uint64_t offset = 0, length = 0;
    };
    std::string path_;
    Range info_, samples_; // the INFO and sdta lists, headers included
    // The preset table's sub-chunks, in their order in the file; empty but while cutting.
    std::vector<char> phdr_, pbag_, pmod_, pgen_, inst_, ibag_, imod_, igen_, shdr_;
};

} // namespace veskor
