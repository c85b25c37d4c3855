// Reads an SF2/SF3 file's layout and writes preset tables for subsets of it.
#include "media/fluidsynth/bank_subset.h"

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>

namespace veskor {
namespace {

// Record sizes of the preset table's sub-chunks.
constexpr std::size_t kPhdr = 38, kBag = 4, kMod = 10, kGen = 4, kInst = 22, kShdr = 46;
constexpr std::size_t kPhdrProgram = 20, kPhdrBank = 22, kPhdrBag = 24, kInstBag = 20;
constexpr std::size_t kShdrLink = 42, kShdrType = 44;
constexpr unsigned kStereoSample = 2 | 4 | 8; // right, left, linked: the link names the other
constexpr int kGenKeyRange = 43;              // a zone's lowest and highest key, one byte each
constexpr int kGenInstrument = 41;            // a preset zone's instrument
constexpr int kGenSample = 53;                // an instrument zone's sample
constexpr int kPercussion = 128;

unsigned U16(const std::vector<char>& v, std::size_t at)
{
    return unsigned(std::uint8_t(v[at])) | unsigned(std::uint8_t(v[at + 1])) << 8;
}

// The format is little-endian whatever the machine: every number is read and written byte by
// byte.
std::uint32_t U32(const char* p)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | std::uint8_t(p[i]);
    return value;
}

void Put16(std::vector<char>& v, std::size_t at, unsigned value)
{
    v[at] = char(value & 0xff);
    v[at + 1] = char(value >> 8);
}

void Put32(char* p, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char(value >> (8 * i) & 0xff);
}

void Append(std::vector<char>& to, const std::vector<char>& from, std::size_t at, std::size_t n)
{
    to.insert(to.end(), from.begin() + std::ptrdiff_t(at), from.begin() + std::ptrdiff_t(at + n));
}

void AppendChunk(std::vector<char>& to, const char* id, const std::vector<char>& body)
{
    to.insert(to.end(), id, id + 4);
    char size[4];
    Put32(size, std::uint32_t(body.size()));
    to.insert(to.end(), size, size + 4);
    to.insert(to.end(), body.begin(), body.end());
}

// One level of a preset table: headers (presets or instruments) whose bags hold generators and
// modulators. Copies the headers `keep` with those of their zones that `keepZone` keeps (all, if
// it is empty); `remap`, if set, renumbers the generator `remapOper` (a preset zone's
// instrument, an instrument zone's sample).
struct Level {
    const std::vector<char>& headers;
    std::size_t headerSize, bagField;
    const std::vector<char>& bags;
    const std::vector<char>& gens;
    const std::vector<char>& mods;
    unsigned remapOper;

    std::size_t Count() const { return headers.size() / headerSize - 1; }
    unsigned Bag(std::size_t header) const { return U16(headers, header * headerSize + bagField); }
    std::size_t BagCount() const { return bags.size() / kBag - 1; }

    // The value of generator `oper` in zone `bag`, or nothing when the zone has none (or its
    // numbers do not hold together, which Copy refuses).
    std::optional<unsigned> Generator(unsigned bag, unsigned oper) const
    {
        if (bag >= BagCount())
            return std::nullopt;
        for (unsigned k = U16(bags, bag * kBag);
             k < U16(bags, (bag + 1) * kBag) && (k + 1) * kGen <= gens.size(); ++k)
            if (U16(gens, k * kGen) == oper)
                return U16(gens, k * kGen + 2);
        return std::nullopt;
    }
    // The keys zone `bag` sounds: its key range, or every key.
    Keys ZoneKeys(unsigned bag) const
    {
        Keys keys;
        const auto range = Generator(bag, kGenKeyRange);
        const unsigned low = range ? *range & 0xff : 0, high = range ? *range >> 8 : 127;
        for (unsigned key = low; key <= high && key < keys.size(); ++key)
            keys.set(key);
        return keys;
    }

    // False when the table's own numbers do not hold together.
    bool Copy(const std::vector<std::size_t>& keep, const std::map<unsigned, unsigned>* remap,
              const std::function<bool(unsigned bag)>& keepZone, std::vector<char>& h,
              std::vector<char>& b, std::vector<char>& g, std::vector<char>& m) const
    {
        const std::size_t bagCount = BagCount();
        for (std::size_t i : keep) {
            Append(h, headers, i * headerSize, headerSize);
            Put16(h, h.size() - headerSize + bagField, unsigned(b.size() / kBag));
            const unsigned first = Bag(i), last = Bag(i + 1);
            if (first > last || last > bagCount)
                return false;
            for (unsigned bag = first; bag < last; ++bag) {
                if (keepZone && !keepZone(bag))
                    continue;
                const unsigned g0 = U16(bags, bag * kBag), g1 = U16(bags, (bag + 1) * kBag);
                const unsigned m0 = U16(bags, bag * kBag + 2), m1 = U16(bags, (bag + 1) * kBag + 2);
                if (g0 > g1 || g1 * kGen > gens.size() || m0 > m1 || m1 * kMod > mods.size())
                    return false;
                b.resize(b.size() + kBag);
                Put16(b, b.size() - kBag, unsigned(g.size() / kGen));
                Put16(b, b.size() - 2, unsigned(m.size() / kMod));
                for (unsigned k = g0; k < g1; ++k) {
                    Append(g, gens, k * kGen, kGen);
                    if (remap && U16(gens, k * kGen) == remapOper) {
                        const auto to = remap->find(U16(gens, k * kGen + 2));
                        if (to == remap->end())
                            return false;
                        Put16(g, g.size() - 2, to->second);
                    }
                }
                Append(m, mods, m0 * kMod, (m1 - m0) * kMod);
            }
        }
        // The closing records: the header's points past the last bag, the bag's past the rest.
        Append(h, headers, headers.size() - headerSize, headerSize);
        Put16(h, h.size() - headerSize + bagField, unsigned(b.size() / kBag));
        b.resize(b.size() + kBag);
        Put16(b, b.size() - kBag, unsigned(g.size() / kGen));
        Put16(b, b.size() - 2, unsigned(m.size() / kMod));
        Append(g, gens, gens.size() - kGen, kGen);
        Append(m, mods, mods.size() - kMod, kMod);
        return true;
    }
};

} // namespace

std::uint64_t BankImage::Size() const
{
    std::uint64_t size = 0;
    for (const Run& run : runs)
        size += run.length;
    return size;
}

std::unique_ptr<SoundBankFile> SoundBankFile::Read(const std::string& path)
{
    auto bank = ReadWithTable(path);
    if (bank) // the table is read again for each subset: no need to keep its 200 kB meanwhile
        for (auto* part : {&bank->phdr_, &bank->pbag_, &bank->pmod_, &bank->pgen_, &bank->inst_,
                           &bank->ibag_, &bank->imod_, &bank->igen_, &bank->shdr_})
            std::vector<char>().swap(*part);
    return bank;
}

std::shared_ptr<const BankImage> SoundBankFile::Subset(const std::set<Instrument>& instruments,
                                                       std::set<Instrument>* found) const
{
    InstrumentKeys everyKey;
    for (const Instrument& instrument : instruments)
        everyKey[instrument].set();
    return Subset(everyKey, found);
}

std::shared_ptr<const BankImage> SoundBankFile::Subset(const InstrumentKeys& instruments,
                                                       std::set<Instrument>* found) const
{
    const auto bank = ReadWithTable(path_);
    if (!bank || bank->info_.offset != info_.offset || bank->samples_.offset != samples_.offset)
        return nullptr;
    return bank->Cut(instruments, found);
}

std::unique_ptr<SoundBankFile> SoundBankFile::ReadWithTable(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char head[12];
    if (!in.read(head, 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "sfbk", 4))
        return nullptr;
    auto bank = std::make_unique<SoundBankFile>();
    bank->path_ = path;
    // A subset reads the INFO and sdta lists from the file as they stand: both must lie in it.
    if (!in.seekg(0, std::ios::end))
        return nullptr;
    const std::uint64_t fileSize = std::uint64_t(in.tellg());
    const std::uint64_t end = 8 + std::uint64_t(U32(head + 4));
    std::map<std::string, std::vector<char>*> parts = {
        {"phdr", &bank->phdr_}, {"pbag", &bank->pbag_}, {"pmod", &bank->pmod_},
        {"pgen", &bank->pgen_}, {"inst", &bank->inst_}, {"ibag", &bank->ibag_},
        {"imod", &bank->imod_}, {"igen", &bank->igen_}, {"shdr", &bank->shdr_}};
    for (std::uint64_t at = 12; at + 12 <= end;) {
        char chunk[12];
        if (!in.seekg(std::streamoff(at)) || !in.read(chunk, 12))
            return nullptr;
        const std::uint64_t size = U32(chunk + 4);
        std::uint64_t length = 8 + size + (size & 1);
        // MuseScore General's samples chunk has an odd size and no pad byte after it: the next
        // chunk starts at once, as FluidSynth also accepts.
        char next[4];
        if ((size & 1) && in.seekg(std::streamoff(at + 8 + size)) && in.read(next, 4) &&
            !std::memcmp(next, "LIST", 4))
            length = 8 + size;
        in.clear();
        const std::string type(chunk + 8, 4);
        const bool inFile = at + length <= fileSize;
        if (!std::memcmp(chunk, "LIST", 4) && type == "INFO" && inFile)
            bank->info_ = {at, length};
        else if (!std::memcmp(chunk, "LIST", 4) && type == "sdta" && inFile)
            bank->samples_ = {at, length};
        else if (!std::memcmp(chunk, "LIST", 4) && type == "pdta") {
            if (at + 8 + size > fileSize) // a size that no file holds is not to be allocated
                return nullptr;
            std::vector<char> table(size < 4 ? 0 : size - 4);
            if (!in.read(table.data(), std::streamsize(table.size())))
                return nullptr;
            for (std::size_t p = 0; p + 8 <= table.size();) {
                const std::uint32_t n = U32(table.data() + p + 4);
                auto part = parts.find(std::string(table.data() + p, 4));
                if (p + 8 + n > table.size())
                    return nullptr;
                if (part != parts.end())
                    part->second->assign(table.begin() + std::ptrdiff_t(p + 8),
                                         table.begin() + std::ptrdiff_t(p + 8 + n));
                p += 8 + n + (n & 1);
            }
        }
        at += length;
    }
    const std::pair<const std::vector<char>*, std::size_t> records[] = {
        {&bank->phdr_, kPhdr}, {&bank->pbag_, kBag},  {&bank->pmod_, kMod},
        {&bank->pgen_, kGen},  {&bank->inst_, kInst}, {&bank->ibag_, kBag},
        {&bank->imod_, kMod},  {&bank->igen_, kGen},  {&bank->shdr_, kShdr}};
    for (const auto& [part, size] : records)
        if (part->size() < size || part->size() % size)
            return nullptr;
    if (!bank->info_.length || !bank->samples_.length || bank->phdr_.size() < 2 * kPhdr)
        return nullptr;
    return bank;
}

std::shared_ptr<const BankImage> SoundBankFile::Cut(const InstrumentKeys& instruments,
                                                    std::set<Instrument>* found) const
{
    const Level presets{phdr_, kPhdr, kPhdrBag, pbag_, pgen_, pmod_, kGenInstrument};
    const Level insts{inst_, kInst, kInstBag, ibag_, igen_, imod_, kGenSample};
    // A fallback preset plays the keys of every instrument that falls back on it.
    InstrumentKeys wanted;
    for (const auto& [instrument, keys] : instruments) {
        const auto [bank, program] = instrument;
        wanted[instrument] |= keys;
        wanted[bank == kPercussion ? Instrument{kPercussion, 0} : Instrument{0, program}] |= keys;
    }
    std::vector<std::size_t> keep;
    std::set<Instrument> held;
    std::map<unsigned, Keys> presetKeys; // by preset zone
    for (std::size_t i = 0; i < presets.Count(); ++i) {
        const Instrument id{int(U16(phdr_, i * kPhdr + kPhdrBank)),
                            int(U16(phdr_, i * kPhdr + kPhdrProgram))};
        const auto it = wanted.find(id);
        if (it == wanted.end() || !held.insert(id).second)
            continue;
        keep.push_back(i);
        for (unsigned bag = presets.Bag(i); bag < presets.Bag(i + 1); ++bag)
            presetKeys[bag] = it->second & presets.ZoneKeys(bag);
    }
    if (keep.empty())
        return nullptr;
    // A preset zone is kept when it sounds one of its preset's keys, or has no instrument (the
    // preset's global zone); the instruments the kept zones name are renumbered in their order,
    // each with the keys they are played on.
    const auto keepPresetZone = [&](unsigned bag) {
        return !presets.Generator(bag, kGenInstrument) || presetKeys[bag].any();
    };
    std::map<unsigned, Keys> named;
    for (const auto& [bag, keys] : presetKeys)
        if (const auto instrument = presets.Generator(bag, kGenInstrument);
            instrument && keys.any())
            named[*instrument] |= keys;
    std::map<unsigned, unsigned> renumber;
    std::vector<std::size_t> keepInsts;
    std::map<unsigned, Keys> zoneKeys; // by instrument zone
    for (const auto& [i, keys] : named) {
        if (i >= insts.Count())
            return nullptr;
        renumber[i] = unsigned(keepInsts.size());
        keepInsts.push_back(i);
        for (unsigned bag = insts.Bag(i); bag < insts.Bag(i + 1); ++bag)
            zoneKeys[bag] = keys & insts.ZoneKeys(bag);
    }
    const auto keepInstrumentZone = [&](unsigned bag) {
        return !insts.Generator(bag, kGenSample) || zoneKeys[bag].any();
    };
    // The samples the kept zones name, with the other half of each stereo pair: FluidSynth makes
    // a sample of every header in the table, about 200 bytes each, and a General MIDI bank has a
    // thousand of them.
    const std::size_t sampleCount = shdr_.size() / kShdr - 1;
    std::set<unsigned> samples;
    for (std::size_t i : keepInsts)
        for (unsigned bag = insts.Bag(i); bag < insts.Bag(i + 1); ++bag)
            if (const auto sample = insts.Generator(bag, kGenSample);
                sample && keepInstrumentZone(bag))
                samples.insert(*sample);
    for (std::vector<unsigned> todo(samples.begin(), samples.end()); !todo.empty();) {
        const unsigned sample = todo.back();
        todo.pop_back();
        if (sample >= sampleCount)
            return nullptr;
        const unsigned link = U16(shdr_, sample * kShdr + kShdrLink);
        if ((U16(shdr_, sample * kShdr + kShdrType) & kStereoSample) && link < sampleCount &&
            samples.insert(link).second)
            todo.push_back(link);
    }
    std::map<unsigned, unsigned> sampleNumbers;
    for (unsigned sample : samples)
        sampleNumbers.emplace(sample, unsigned(sampleNumbers.size()));
    std::vector<char> shdr;
    for (unsigned sample : samples) {
        Append(shdr, shdr_, sample * kShdr, kShdr);
        const auto link = sampleNumbers.find(U16(shdr_, sample * kShdr + kShdrLink));
        Put16(shdr, shdr.size() - kShdr + kShdrLink,
              link != sampleNumbers.end() ? link->second : 0);
    }
    Append(shdr, shdr_, shdr_.size() - kShdr, kShdr); // the closing record
    std::vector<char> phdr, pbag, pgen, pmod, inst, ibag, igen, imod;
    if (!presets.Copy(keep, &renumber, keepPresetZone, phdr, pbag, pgen, pmod) ||
        !insts.Copy(keepInsts, &sampleNumbers, keepInstrumentZone, inst, ibag, igen, imod))
        return nullptr;
    std::vector<char> table = {'p', 'd', 't', 'a'};
    AppendChunk(table, "phdr", phdr);
    AppendChunk(table, "pbag", pbag);
    AppendChunk(table, "pmod", pmod);
    AppendChunk(table, "pgen", pgen);
    AppendChunk(table, "inst", inst);
    AppendChunk(table, "ibag", ibag);
    AppendChunk(table, "imod", imod);
    AppendChunk(table, "igen", igen);
    AppendChunk(table, "shdr", shdr);
    std::vector<char> list;
    AppendChunk(list, "LIST", table);

    auto image = std::make_shared<BankImage>();
    image->path = path_;
    const std::uint32_t riffSize = std::uint32_t(4 + info_.length + samples_.length + list.size());
    std::vector<char> head = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 's', 'f', 'b', 'k'};
    Put32(head.data() + 4, riffSize);
    image->runs.push_back({0, head.size(), std::move(head)});
    image->runs.push_back({info_.offset, info_.length, {}});
    image->runs.push_back({samples_.offset, samples_.length, {}});
    image->runs.push_back({0, list.size(), std::move(list)});
    if (found)
        *found = held;
    return image;
}

} // namespace veskor
