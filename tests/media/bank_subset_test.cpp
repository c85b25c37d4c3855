// Subsets of the system's General MIDI bank against the whole bank, in FluidSynth itself: the
// presets a subset holds, and every one of them sounding sample for sample as in the whole bank.
#include <fluidsynth.h>

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <set>
#include <vector>

#include "media/fluidsynth/bank_choice.h"
#include "media/fluidsynth/bank_subset.h"
#include "media/fluidsynth/piece_bank.h"
#include "media/fluidsynth/subset_loader.h"

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer allocator's own count (sanitizer/allocator_interface.h, which GCC does not ship).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace veskor::test {
namespace {

std::string DefaultBank()
{
    fluid_settings_t* settings = new_fluid_settings();
    char* path = nullptr;
    fluid_settings_dupstr(settings, "synth.default-soundfont", &path);
    std::string bank = path ? path : "";
    fluid_free(path);
    delete_fluid_settings(settings);
    return bank;
}

// A synth with no audio device, rendering on demand; owns its settings.
class OfflineSynth {
public:
    OfflineSynth()
    {
        settings_ = new_fluid_settings();
        fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
        synth_ = new_fluid_synth(settings_);
        AddSubsetLoader(synth_, settings_);
    }
    ~OfflineSynth()
    {
        delete_fluid_synth(synth_);
        delete_fluid_settings(settings_);
    }
    int Load(const std::string& name) { return fluid_synth_sfload(synth_, name.c_str(), 0); }
    int Pin(int font, const Instrument& preset)
    {
        return fluid_synth_pin_preset(synth_, font, preset.first, preset.second);
    }

    std::set<Instrument> Presets(int font) const
    {
        std::set<Instrument> presets;
        fluid_sfont_t* sfont = fluid_synth_get_sfont_by_id(synth_, font);
        fluid_sfont_iteration_start(sfont);
        while (fluid_preset_t* p = fluid_sfont_iteration_next(sfont))
            presets.insert({fluid_preset_get_banknum(p), fluid_preset_get_num(p)});
        return presets;
    }

    // Half a second of a chord on `preset`, from its attack into its release.
    std::vector<float> Play(int font, const Instrument& preset,
                            const std::vector<int>& keys = {48, 60, 64, 67})
    {
        const int channel = preset.first == 128 ? 9 : 0;
        EXPECT_EQ(fluid_synth_program_select(synth_, channel, font, preset.first, preset.second),
                  FLUID_OK);
        return Sound(synth_, channel, keys);
    }

    // The same chord on whatever `channel` plays now.
    static std::vector<float> Sound(fluid_synth_t* synth, int channel, const std::vector<int>& keys)
    {
        for (int key : keys)
            fluid_synth_noteon(synth, channel, key, 100);
        std::vector<float> sound(2 * 22050);
        fluid_synth_write_float(synth, 11025, sound.data(), 0, 2, sound.data(), 1, 2);
        for (int key : keys)
            fluid_synth_noteoff(synth, channel, key);
        fluid_synth_write_float(synth, 11025, sound.data() + 22050, 0, 2, sound.data() + 22050, 1,
                                2);
        return sound;
    }

private:
    fluid_settings_t* settings_;
    fluid_synth_t* synth_;
};

TEST(BankSubset, HoldsTheAskedInstrumentsAndTheirFallbacksAndSoundsAsTheWholeBank)
{
    const std::string path = DefaultBank();
    auto file = SoundBankFile::Read(path);
    ASSERT_TRUE(file) << path;
    OfflineSynth whole;
    const int all = whole.Load(path);
    ASSERT_NE(all, FLUID_FAILED);
    const std::set<Instrument> everything = whole.Presets(all);
    // Each sound from a fresh synth, so that no reverb of an earlier one rings into it.
    auto play = [](const std::string& bank, const Instrument& preset) {
        OfflineSynth synth;
        return synth.Play(synth.Load(bank), preset);
    };

    struct Case {
        const char* name;
        std::set<Instrument> asked;
    };
    const std::vector<Case> cases = {
        {"one organ", {{0, 19}}},
        {"strings, choir and a flute", {{0, 48}, {0, 52}, {0, 73}}},
        {"the drum kit", {{128, 0}}},
        {"a bank the file lacks: bank 0's program", {{5, 40}}},
        {"a kit the file lacks: kit 0", {{128, 101}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<Instrument> expected;
        for (const auto& [bank, program] : c.asked)
            for (const Instrument& p : {Instrument{bank, program},
                                        bank == 128 ? Instrument{128, 0} : Instrument{0, program}})
                if (everything.count(p))
                    expected.insert(p);
        std::set<Instrument> held;
        auto image = file->Subset(c.asked, &held);
        ASSERT_TRUE(image);
        EXPECT_EQ(held, expected);
        const std::string name = ShareSubset(image);
        OfflineSynth part;
        const int font = part.Load(name);
        ASSERT_NE(font, FLUID_FAILED);
        EXPECT_EQ(part.Presets(font), expected);
        for (const Instrument& preset : expected) {
            SCOPED_TRACE(preset.second);
            const auto heard = play(name, preset);
            EXPECT_EQ(heard, play(path, preset));
            EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.01f); // not silence
        }
    }
}

// How many records of `part` (ibag: instrument zones; shdr: sample headers) a subset's own preset
// table holds, the closing one left out.
std::size_t Records(const BankImage& image, const char* part, std::size_t size)
{
    const std::vector<char>& list = image.runs.back().bytes; // LIST pdta, of our own making
    for (std::size_t at = 12; at + 8 <= list.size();) {
        std::uint32_t length = 0;
        std::memcpy(&length, list.data() + at + 4, 4);
        if (!std::memcmp(list.data() + at, part, 4))
            return length / size - 1;
        at += 8 + length;
    }
    return 0;
}
std::size_t InstrumentZones(const BankImage& image) { return Records(image, "ibag", 4); }
std::size_t SampleHeaders(const BankImage& image) { return Records(image, "shdr", 46); }

Keys KeySet(std::initializer_list<int> keys)
{
    Keys set;
    for (int key : keys)
        set.set(std::size_t(key));
    return set;
}

// A recorded bank keeps a sample every few keys: a subset for a few keys holds fewer zones, and
// on those keys sounds exactly as the whole bank.
// Every bank the game may play through that is installed here, each once however it is reached
// (FluidSynth's default is a link to one of the others): the SF3 bank the game prefers and the
// SF2 fallback both, where the machine has them.
std::vector<std::string> BanksToTry()
{
    std::vector<std::string> banks;
    std::set<std::filesystem::path> seen;
    for (const std::string& path : SoundBankCandidates(DefaultBank())) {
        std::error_code error;
        const auto file = std::filesystem::canonical(path, error);
        if (!error && std::filesystem::is_regular_file(file, error) && seen.insert(file).second)
            banks.push_back(path);
    }
    return banks;
}

TEST(BankSubset, KeepsOnlyTheZonesOfThePlayedKeysAndSoundsAsTheWholeBankOnThem)
{
    for (const std::string& path : BanksToTry()) {
        SCOPED_TRACE(path);
        auto file = SoundBankFile::Read(path);
        ASSERT_TRUE(file) << path;
        struct Case {
            const char* name;
            Instrument instrument;
            std::vector<int> keys;
        };
        const std::vector<Case> cases = {
            {"harp, a chord", {0, 46}, {48, 60, 64, 67}},
            {"cello, low", {0, 42}, {36, 43}},
            {"flute, high", {0, 73}, {76, 84}},
            {"the kit: bass drum, snare, hi-hat", {128, 0}, {36, 38, 42}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Keys keys;
            for (int key : c.keys)
                keys.set(std::size_t(key));
            std::set<Instrument> held;
            const auto some = file->Subset(InstrumentKeys{{c.instrument, keys}}, &held);
            const auto every = file->Subset(std::set<Instrument>{c.instrument}, &held);
            ASSERT_TRUE(some && every);
            EXPECT_LT(InstrumentZones(*some), InstrumentZones(*every));
            EXPECT_GT(InstrumentZones(*some), 0u);
            // Only the samples its zones name (and their stereo halves): a bank has a thousand.
            EXPECT_LE(SampleHeaders(*some), 2 * InstrumentZones(*some));
            EXPECT_LE(SampleHeaders(*every), 2 * InstrumentZones(*every));
            OfflineSynth part, whole;
            const auto heard = part.Play(part.Load(ShareSubset(some)), c.instrument, c.keys);
            EXPECT_EQ(heard, whole.Play(whole.Load(path), c.instrument, c.keys));
            EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.01f); // not silence
        }
    }
}

// The opening and the loop share instruments on different keys: the second piece's keys must
// sound too, from the instrument loaded again with the keys of both.
TEST(BankSubset, APieceBankLoadsAnInstrumentAgainForKeysAnEarlierPieceDidNotPlay)
{
    const Instrument cello{0, 42};
    const std::vector<int> low = {36, 43}, high = {72, 76};
    // The loop's low notes, then the opening's high ones, on whatever program 42 plays.
    auto play = [&](fluid_synth_t* synth) {
        fluid_synth_program_change(synth, 0, cello.second);
        std::vector<float> sound = OfflineSynth::Sound(synth, 0, low);
        fluid_synth_system_reset(synth);
        fluid_synth_program_change(synth, 0, cello.second);
        const std::vector<float> after = OfflineSynth::Sound(synth, 0, high);
        sound.insert(sound.end(), after.begin(), after.end());
        return sound;
    };
    for (const std::string& path : BanksToTry()) {
        SCOPED_TRACE(path);
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        std::vector<float> heard, expected;
        {
            fluid_synth_t* synth = new_fluid_synth(settings);
            std::mutex render;
            PieceBank bank;
            ASSERT_TRUE(bank.Start(synth, settings, path));
            bank.Load({{cello, KeySet({72, 76})}}, render); // the opening
            bank.Pin({cello});
            bank.Load({{cello, KeySet({36, 43})}}, render); // the loop
            bank.Pin({cello});
            heard = play(synth);
            delete_fluid_synth(synth);
        }
        {
            fluid_synth_t* synth = new_fluid_synth(settings);
            ASSERT_NE(fluid_synth_sfload(synth, path.c_str(), 1), FLUID_FAILED);
            expected = play(synth);
            delete_fluid_synth(synth);
        }
        delete_fluid_settings(settings);
        EXPECT_EQ(heard, expected);
        EXPECT_GT(*std::max_element(heard.begin(), heard.begin() + 2 * 22050), 0.01f);
    }
}

// The loop loads the opening's instruments again for its own keys: the samples the opening has
// decoded are shared through FluidSynth's sample cache, and only the new keys' are decoded.
TEST(BankSubset, AnInstrumentLoadedAgainDecodesOnlyTheSamplesItLacked)
{
    const Instrument cello{0, 42};
    const Keys high = KeySet({72, 76}), low = KeySet({36, 43});
    auto heap = [] {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's allocator stands in for malloc's, and malloc's own figures read 0.
        return std::int64_t(__sanitizer_get_current_allocated_bytes());
#else
        const struct mallinfo2 m = mallinfo2();
        return std::int64_t(m.uordblks + m.hblkhd); // large blocks are mapped apart
#endif
    };
    for (const std::string& path : BanksToTry()) {
        SCOPED_TRACE(path);
        auto file = SoundBankFile::Read(path);
        ASSERT_TRUE(file);
        // Bytes the heap grows by while `synth` loads a subset of `keys` and decodes its cello;
        // the subsets stay loaded (and decoded) side by side.
        std::vector<std::string> names;
        auto decode = [&](OfflineSynth& synth, const Keys& keys) {
            std::set<Instrument> held;
            names.push_back(ShareSubset(file->Subset(InstrumentKeys{{cello, keys}}, &held)));
            const int font = synth.Load(names.back());
            const std::int64_t before = heap();
            EXPECT_EQ(synth.Pin(font, cello), FLUID_OK);
            return heap() - before;
        };
        std::int64_t both = 0;
        {
            OfflineSynth alone; // decoded from nothing, then let go with the synth
            both = decode(alone, high | low);
        }
        OfflineSynth synth;
        const std::int64_t opening = decode(synth, high), loop = decode(synth, high | low);
        // Decoding the opening's samples again would grow the heap by all of `both`.
        EXPECT_LT(loop, both - opening / 2) << "opening " << opening << ", both " << both;
        EXPECT_GT(opening, 0);
        for (const std::string& name : names)
            DropSubset(name);
    }
}

TEST(BankSubset, WhatIsNoSoundBankIsRefusedAndABrokenPresetTableGivesNoSubset)
{
    const std::string path = DefaultBank();
    QFile real(QString::fromStdString(path));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray bank = real.readAll();
    QTemporaryDir dir;
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return dir.filePath(name).toStdString();
    };
    const std::vector<std::pair<const char*, QByteArray>> refused = {
        {"empty", {}},
        {"text", "no sounds here"},
        {"a RIFF of something else", "RIFF\x04\0\0\0WAVE"},
        {"the header alone", bank.left(12)},
        {"cut before its preset table", bank.left(bank.size() / 2)},
    };
    for (const auto& [name, bytes] : refused) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(SoundBankFile::Read(write(name, bytes)));
    }
    EXPECT_FALSE(SoundBankFile::Read(dir.filePath("missing.sf2").toStdString()));

    // The piano's zones said to run far past the table's end: the next preset's first zone is
    // where the piano's end.
    QByteArray broken = bank;
    const int phdr = broken.indexOf("phdr") + 8;
    ASSERT_GT(phdr, 8);
    int piano = 0;
    while (broken[phdr + piano * 38 + 20] != 0 || broken[phdr + piano * 38 + 22] != 0)
        ++piano;
    broken[phdr + (piano + 1) * 38 + 24] = char(0xff);
    broken[phdr + (piano + 1) * 38 + 25] = char(0x7f);
    auto file = SoundBankFile::Read(write("broken.sf2", broken));
    ASSERT_TRUE(file);
    std::set<Instrument> held;
    EXPECT_TRUE(SoundBankFile::Read(path)->Subset({{0, 0}}, &held)); // the same, unbroken
    EXPECT_FALSE(file->Subset({{0, 0}}, &held));
}

// MuseScore General's samples chunk has an odd size and no pad byte after it, which FluidSynth
// reads: such a bank is made here from the default one, with one byte more in its samples (or
// one less after them).
TEST(BankSubset, ReadsABankWhoseOddSamplesChunkHasNoPadByte)
{
    const std::string path = DefaultBank();
    QFile real(QString::fromStdString(path));
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    QByteArray bank = real.readAll();
    auto u32 = [&](qsizetype at) {
        std::uint32_t v;
        std::memcpy(&v, bank.constData() + at, 4);
        return v;
    };
    auto put32 = [&](qsizetype at, std::uint32_t v) { std::memcpy(bank.data() + at, &v, 4); };
    qsizetype sdta = 12;
    while (sdta + 12 <= bank.size() && bank.mid(sdta + 8, 4) != "sdta")
        sdta += 8 + u32(sdta + 4) + (u32(sdta + 4) & 1);
    ASSERT_LT(sdta + 12, bank.size());
    const std::uint32_t size = u32(sdta + 4);
    if (size % 2 == 0) { // one byte more, and no pad byte after it
        bank.insert(sdta + 8 + size, '\0');
        put32(sdta + 4, size + 1);
        put32(4, u32(4) + 1);
    } else if (bank.mid(sdta + 8 + size, 4) != "LIST") { // odd already: its pad byte goes
        bank.remove(sdta + 8 + size, 1);
        put32(4, u32(4) - 1);
    } // else the bank is such a bank itself (MuseScore General)
    ASSERT_EQ(bank.mid(sdta + 8 + u32(sdta + 4), 4), "LIST");
    QTemporaryDir dir;
    const std::string odd = dir.filePath("odd.sf2").toStdString();
    QFile out(QString::fromStdString(odd));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bank);
    out.close();

    auto file = SoundBankFile::Read(odd);
    ASSERT_TRUE(file);
    std::set<Instrument> held;
    auto image = file->Subset({{0, 73}}, &held);
    ASSERT_TRUE(image);
    EXPECT_EQ(held, (std::set<Instrument>{{0, 73}}));
    OfflineSynth part, whole;
    const auto heard = part.Play(part.Load(ShareSubset(image)), {0, 73});
    EXPECT_EQ(heard, whole.Play(whole.Load(odd), {0, 73}));
    EXPECT_GT(*std::max_element(heard.begin(), heard.end()), 0.01f);
}

} // namespace
} // namespace veskor::test
