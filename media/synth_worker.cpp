// The music thread: reads the pieces, drives the synthesizer made by the FluidSynth module, and
// reports each piece's end.
#include "media/synth_worker.h"

#include <filesystem>
#include <fstream>

#include "media/music_synth.h"
#include "media/synth_module.h"

namespace veskor {
namespace {

constexpr std::uintmax_t kLargestPiece = 16u << 20; // far above any piece the game plays
// How long the stream stays open with nothing playing: long enough for any hand-off.
constexpr int kStandbyAfterMsec = 5000;

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path)
{
    std::error_code error;
    // The name's bytes as UTF-8 (store/file_name.h): on Windows they become UTF-16, where a plain
    // string would pass through the 8-bit code page; on Linux every byte stays as it is.
    const std::filesystem::path file(std::u8string(path.begin(), path.end()));
    // A regular file only: reading a pipe or a device could block this thread for good.
    if (!std::filesystem::is_regular_file(file, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error || size == 0 || size > kLargestPiece)
        return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}

} // namespace

SynthWorker::SynthWorker() : look_(this)
{
    look_.setSingleShot(true);
    connect(&look_, &QTimer::timeout, this, &SynthWorker::Look);
}

// On the music thread as it finishes: cuts the sound and closes the stream, which may wait a
// while on a sound server that no longer answers. The synth goes first, so that its audio thread
// ends before anything it calls.
SynthWorker::~SynthWorker() { synth_.reset(); }

void SynthWorker::Open(unsigned id, const std::string& path)
{
    Close();
    // Opening a piece that a later command closes or replaces would only load for nothing.
    if (id != wanted_)
        return;
    auto bytes = ReadWholeFile(path);
    if (!bytes)
        return;
    auto info = ReadMidiPiece(*bytes);
    if (!info || !info->hasNotes || !EnsureSynth())
        return;
    if (!synth_->Open(*bytes, *info))
        return;
    piece_ = Piece{id, std::move(*bytes), *info};
    look_.stop();
}

void SynthWorker::Play(unsigned id)
{
    if (!piece_ || piece_->id != id || (piece_->playing && !piece_->ended))
        return;
    if (piece_->ended) { // played to its end before: again from its beginning on a fresh player
        synth_->Close(false);
        piece_->ended = false;
        if (!synth_->Open(piece_->bytes, piece_->info)) {
            piece_.reset();
            return;
        }
    }
    playingPiece_ = id;
    if (!synth_->Play()) {
        Close();
        return;
    }
    piece_->playing = true;
    look_.start(int(piece_->info.endSeconds * 1000) + 1000);
    looksLeft_ = 10;
}

void SynthWorker::Close()
{
    if (!piece_)
        return;
    // A piece closed before its end goes silent at once; one that ended lets its notes ring out.
    synth_->Close(!piece_->ended);
    piece_.reset();
    look_.start(kStandbyAfterMsec);
    looksLeft_ = 0;
}

// The audio thread saw the last note end: tell the window.
void SynthWorker::PieceEnded(unsigned id)
{
    if (!piece_ || piece_->id != id || !piece_->playing || piece_->ended)
        return;
    piece_->ended = true;
    look_.stop();
    emit Ended(id);
}

void SynthWorker::Look()
{
    if (!piece_) { // nothing has played for a while: the stream goes until the next piece
        if (synth_)
            synth_->Standby();
        return;
    }
    if (!piece_->playing || piece_->ended || --looksLeft_ < 0)
        return;
    // A safety net for a piece whose end the tick watch missed: the player itself says it is done.
    if (synth_->Finished()) {
        PieceEnded(piece_->id);
        return;
    }
    look_.start(1000);
}

bool SynthWorker::EnsureSynth()
{
    if (synth_ || broken_)
        return synth_ != nullptr;
    broken_ = true;
    MakeMusicSynthFn make = LoadSynthModule(modulePath_);
    if (!make)
        return false;
    MusicSynthSetup setup;
    setup.soundBank = soundBank_;
    setup.ended = [this] {
        // On the audio thread, which knows no piece numbers: the call names the open piece, and
        // the music thread checks it again when it carries it out. The synth, and with it the
        // audio thread, goes before this worker does.
        QMetaObject::invokeMethod(
            this, [this, id = playingPiece_.load()] { PieceEnded(id); }, Qt::QueuedConnection);
    };
    synth_.reset(make(&setup));
    broken_ = !synth_;
    return synth_ != nullptr;
}

} // namespace veskor
