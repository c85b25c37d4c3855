// Fuzzes the sound-bank reader: any bytes as the bank's file through SoundBankFile::Read, and
// every subset it cuts from a bank it accepts read back as a bank of its own that holds the same
// presets.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "media/fluidsynth/bank_subset.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace veskor;

// A file of this process's own in the temporary folder, removed at exit.
class TemporaryFile {
public:
    explicit TemporaryFile(const char* name)
    {
        const char* folder = std::getenv("TMPDIR");
        path_ = std::string(folder && *folder ? folder : "/tmp") + "/veskor-" + name + "-" +
                std::to_string(getpid()) + ".sf2";
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void Write(const std::string& path, const std::vector<char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    FUZZ_CHECK(out.good());
}

// The subset's bytes as FluidSynth reads them through the subset loader.
std::vector<char> Bytes(const BankImage& image, const std::vector<char>& file)
{
    std::vector<char> bytes;
    for (const BankImage::Run& run : image.runs) {
        if (!run.bytes.empty()) {
            FUZZ_CHECK(run.bytes.size() == run.length);
            bytes.insert(bytes.end(), run.bytes.begin(), run.bytes.end());
            continue;
        }
        FUZZ_CHECK(run.fileOffset + run.length <= file.size());
        bytes.insert(bytes.end(), file.begin() + std::ptrdiff_t(run.fileOffset),
                     file.begin() + std::ptrdiff_t(run.fileOffset + run.length));
    }
    return bytes;
}

std::uint32_t LittleEndian32(const char* p)
{
    return std::uint32_t(std::uint8_t(p[0])) | std::uint32_t(std::uint8_t(p[1])) << 8 |
           std::uint32_t(std::uint8_t(p[2])) << 16 | std::uint32_t(std::uint8_t(p[3])) << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TemporaryFile bankFile("bank"), subsetFile("subset");
    const std::vector<char> file(reinterpret_cast<const char*>(data),
                                 reinterpret_cast<const char*>(data) + size);
    Write(bankFile.Path(), file);
    const auto bank = SoundBankFile::Read(bankFile.Path());
    if (!bank)
        return 0;

    // A melodic program, one from a bank that falls back on bank 0, and the drum kits.
    const std::set<Instrument> asked = {{0, 0}, {0, 19}, {8, 19}, {128, 0}, {128, 25}};
    std::set<Instrument> found;
    const auto image = bank->Subset(asked, &found);
    if (!image)
        return 0;
    FUZZ_CHECK(!found.empty());
    const std::vector<char> subset = Bytes(*image, file);
    FUZZ_CHECK(subset.size() == image->Size());
    FUZZ_CHECK(subset.size() >= 12 && LittleEndian32(subset.data() + 4) + 8 == subset.size());

    // The subset is a bank like any other: read again, it holds what it was cut to hold.
    Write(subsetFile.Path(), subset);
    const auto again = SoundBankFile::Read(subsetFile.Path());
    FUZZ_CHECK(again);
    std::set<Instrument> foundAgain;
    FUZZ_CHECK(again->Subset(asked, &foundAgain));
    FUZZ_CHECK(foundAgain == found);
    return 0;
}
