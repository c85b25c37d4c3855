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
constexpr auto kStandbyAfter = std::chrono::seconds(5);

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

SynthWorker::SynthWorker(CommandQueue& queue, QString modulePath, std::string soundBank)
    : queue_(queue), modulePath_(std::move(modulePath)), soundBank_(std::move(soundBank))
{
}

SynthWorker::~SynthWorker() = default;

void SynthWorker::Run()
{
    for (;;) {
        std::optional<MusicCommand> command = queue_.Take(lookAt_);
        if (!command) {
            Look();
            continue;
        }
        if (command->kind == MusicCommand::Quit)
            break;
        Handle(*command);
    }
    synth_.reset(); // cuts the sound and closes the stream; may wait on a dead sound server
    queue_.Finish();
}

void SynthWorker::Handle(const MusicCommand& command)
{
    switch (command.kind) {
    case MusicCommand::Open:
        Open(command.piece, command.path);
        break;
    case MusicCommand::Play:
        Play(command.piece);
        break;
    case MusicCommand::Close:
        Close();
        break;
    case MusicCommand::Ended:
        Ended(command.piece);
        break;
    case MusicCommand::Quit:
        break;
    }
}

void SynthWorker::Open(unsigned id, const std::string& path)
{
    Close();
    // Opening a piece that a later command closes or replaces would only load for nothing.
    if (queue_.Superseded())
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
    lookAt_.reset();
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
    lookAt_ = Clock::now() +
              std::chrono::milliseconds(std::int64_t(piece_->info.endSeconds * 1000) + 1000);
    looksLeft_ = 10;
}

void SynthWorker::Close()
{
    if (!piece_)
        return;
    // A piece closed before its end goes silent at once; one that ended lets its notes ring out.
    synth_->Close(!piece_->ended);
    piece_.reset();
    lookAt_ = Clock::now() + kStandbyAfter;
    looksLeft_ = 0;
}

// The audio thread saw the last note end: tell the window.
void SynthWorker::Ended(unsigned id)
{
    if (!piece_ || piece_->id != id || !piece_->playing || piece_->ended)
        return;
    piece_->ended = true;
    lookAt_.reset();
    queue_.NotifyEnded(id);
}

void SynthWorker::Look()
{
    lookAt_.reset();
    if (!piece_) { // nothing has played for a while: the stream goes until the next piece
        if (synth_)
            synth_->Standby();
        return;
    }
    if (!piece_->playing || piece_->ended || --looksLeft_ < 0)
        return;
    // A safety net for a piece whose end the tick watch missed: the player itself says it is done.
    if (synth_->Finished()) {
        Ended(piece_->id);
        return;
    }
    lookAt_ = Clock::now() + std::chrono::seconds(1);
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
        // The audio thread knows no piece numbers: the Ended command names the open piece, and
        // the thread checks it again when it carries it out.
        queue_.Push({MusicCommand::Ended, playingPiece_.load(), {}});
    };
    synth_.reset(make(&setup));
    broken_ = !synth_;
    return synth_ != nullptr;
}

} // namespace veskor
