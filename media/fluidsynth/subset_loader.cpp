// The file callbacks behind the subsets: the runs of a BankImage read as one file.
#include "media/fluidsynth/subset_loader.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>

namespace veskor {
namespace {

constexpr char kPrefix[] = "veskor-bank-subset:";

// The subsets by name, from ShareSubset to DropSubset; a reader holds its own share of the image
// it reads, so dropping a name never pulls a subset away from under FluidSynth.
//
// Every subset of one bank goes by one name, the newest subset answering to it. FluidSynth's
// sample cache knows a decoded sample by its file's name and its place in that file, and the
// subsets of a bank share the bank's samples chunk byte for byte: under one name a sample that
// one subset has decoded is not decoded again for the next (the loop's instruments, loaded again
// for the keys the opening did not play, decode only those keys' samples).
struct Registry {
    struct Entry {
        std::shared_ptr<const BankImage> image;
        unsigned shares = 0;
    };
    std::mutex mutex;
    std::map<std::string, Entry> images;
};

Registry& Subsets()
{
    static Registry registry;
    return registry;
}

struct Reader {
    std::shared_ptr<const BankImage> image;
    std::FILE* file = nullptr; // the bank itself, or the real file of a plain name
    std::uint64_t at = 0;
};

void* Open(const char* name)
{
    std::shared_ptr<const BankImage> image;
    {
        Registry& subsets = Subsets();
        std::lock_guard lock(subsets.mutex);
        auto it = subsets.images.find(name);
        if (it != subsets.images.end())
            image = it->second.image;
    }
    std::FILE* file = std::fopen(image ? image->path.c_str() : name, "rb");
    if (!file)
        return nullptr;
    return new Reader{image, file, 0};
}

int Read(void* buffer, fluid_long_long_t count, void* handle)
{
    auto* r = static_cast<Reader*>(handle);
    if (!r->image)
        return std::fread(buffer, 1, std::size_t(count), r->file) == std::size_t(count)
                   ? FLUID_OK
                   : FLUID_FAILED;
    auto* out = static_cast<char*>(buffer);
    std::uint64_t runStart = 0;
    for (const BankImage::Run& run : r->image->runs) {
        const std::uint64_t runEnd = runStart + run.length;
        while (count > 0 && r->at >= runStart && r->at < runEnd) {
            const std::uint64_t n = std::min<std::uint64_t>(std::uint64_t(count), runEnd - r->at);
            const std::uint64_t inRun = r->at - runStart;
            if (!run.bytes.empty()) {
                std::memcpy(out, run.bytes.data() + inRun, n);
            } else if (fseeko(r->file, off_t(run.fileOffset + inRun), SEEK_SET) != 0 ||
                       std::fread(out, 1, n, r->file) != n) {
                return FLUID_FAILED;
            }
            out += n;
            r->at += n;
            count -= fluid_long_long_t(n);
        }
        runStart = runEnd;
    }
    return count == 0 ? FLUID_OK : FLUID_FAILED;
}

int Seek(void* handle, fluid_long_long_t offset, int origin)
{
    auto* r = static_cast<Reader*>(handle);
    if (!r->image)
        return fseeko(r->file, off_t(offset), origin) == 0 ? FLUID_OK : FLUID_FAILED;
    const std::int64_t base = origin == SEEK_SET   ? 0
                              : origin == SEEK_CUR ? std::int64_t(r->at)
                                                   : std::int64_t(r->image->Size());
    if (base + offset < 0)
        return FLUID_FAILED;
    r->at = std::uint64_t(base + offset);
    return FLUID_OK;
}

fluid_long_long_t Tell(void* handle)
{
    auto* r = static_cast<Reader*>(handle);
    return r->image ? fluid_long_long_t(r->at) : fluid_long_long_t(ftello(r->file));
}

int Close(void* handle)
{
    auto* r = static_cast<Reader*>(handle);
    std::fclose(r->file);
    delete r;
    return FLUID_OK;
}

} // namespace

void AddSubsetLoader(fluid_synth_t* synth, fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (!loader)
        return;
    fluid_sfloader_set_callbacks(loader, Open, Read, Seek, Tell, Close);
    fluid_synth_add_sfloader(synth, loader); // the synth owns it from now on
}

std::string ShareSubset(std::shared_ptr<const BankImage> image)
{
    Registry& subsets = Subsets();
    std::lock_guard lock(subsets.mutex);
    const std::string name = kPrefix + image->path;
    Registry::Entry& entry = subsets.images[name];
    entry.image = std::move(image);
    ++entry.shares;
    return name;
}

void DropSubset(const std::string& name)
{
    Registry& subsets = Subsets();
    std::lock_guard lock(subsets.mutex);
    auto it = subsets.images.find(name);
    if (it != subsets.images.end() && --it->second.shares == 0)
        subsets.images.erase(it);
}

} // namespace veskor
