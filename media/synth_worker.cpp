// The synthesizer thread: loads the sound bank, opens pieces on a player and an audio device,
// reports their end.
#include "media/synth_worker.h"

#include "media/fluid_library.h"

#include <fluidsynth.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "media/quiet_libraries.h"

namespace veskor {
namespace {

constexpr std::uintmax_t kLargestPiece = 16u << 20; // far above any piece the game plays

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path)
{
    std::error_code error;
    // A regular file only: reading a pipe or a device could block this thread for good.
    if (!std::filesystem::is_regular_file(path, error))
        return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kLargestPiece)
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes(size);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}

} // namespace

struct SynthWorker::Piece {
    unsigned id = 0;
    std::vector<std::uint8_t> bytes;
    MidiPiece info;
    fluid_player_t* player = nullptr;
    fluid_audio_driver_t* driver = nullptr;
    bool playing = false;
    std::atomic<bool> ended{false}; // set on the audio thread when the last note has played
    MusicEngine::Shared* shared = nullptr;
};

SynthWorker::SynthWorker(MusicEngine::Shared& shared, std::string soundBank)
    : shared_(shared), soundBank_(std::move(soundBank))
{
}

SynthWorker::~SynthWorker()
{
    ClosePiece();
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

void SynthWorker::Run()
{
    std::unique_lock lock(shared_.mutex);
    for (;;) {
        if (shared_.queue.empty()) {
            shared_.busy = false;
            shared_.idle.notify_all();
            auto ready = [&] { return !shared_.queue.empty(); };
            // Without a piece playing this thread sleeps until a command comes; it never ticks
            // while idle.
            if (checkAt_ && !shared_.wake.wait_until(lock, *checkAt_, ready)) {
                shared_.busy = true;
                lock.unlock();
                CheckPlayer();
                lock.lock();
                continue;
            }
            shared_.wake.wait(lock, ready);
        }
        Command command = std::move(shared_.queue.front());
        shared_.queue.pop_front();
        shared_.busy = true;
        if (command.kind == Command::Quit)
            break;
        lock.unlock();
        Handle(command);
        lock.lock();
    }
    lock.unlock();
    ClosePiece();
    lock.lock();
    shared_.finished = true;
    shared_.busy = false;
    shared_.idle.notify_all();
}

void SynthWorker::Handle(const Command& command)
{
    switch (command.kind) {
    case Command::Open:
        Open(command.piece, command.path);
        break;
    case Command::Play:
        Play(command.piece);
        break;
    case Command::Close:
        ClosePiece();
        break;
    case Command::Ended:
        Ended(command.piece);
        break;
    case Command::Quit:
        break;
    }
}

void SynthWorker::Open(unsigned id, const std::string& path)
{
    ClosePiece();
    auto bytes = ReadWholeFile(path);
    if (!bytes || !FluidSynthLoaded())
        return;
    QuietSoundLibraries();
    if (!fluid_is_midifile(path.c_str()))
        return;
    auto info = ReadMidiPiece(*bytes);
    if (!info || !EnsureSynth())
        return;
    PinInstruments(info->instruments);
    auto piece = std::make_unique<Piece>();
    piece->id = id;
    piece->bytes = std::move(*bytes);
    piece->info = *info;
    piece->shared = &shared_;
    if (StartDevice(*piece))
        piece_ = std::move(piece);
}

void SynthWorker::Play(unsigned id)
{
    if (!piece_ || piece_->id != id || (piece_->playing && !piece_->ended))
        return;
    if (piece_->playing) { // played to its end before: start again from the beginning on a fresh
                           // player
        ReleaseDevice(*piece_);
        piece_->ended = false;
        if (!StartDevice(*piece_)) {
            piece_.reset();
            return;
        }
    }
    if (fluid_player_play(piece_->player) != FLUID_OK) {
        ClosePiece();
        return;
    }
    piece_->playing = true;
    checkAt_ = Clock::now() +
               std::chrono::milliseconds(std::int64_t(piece_->info.endSeconds * 1000) + 1000);
    checksLeft_ = 10;
}

// The audio thread saw the last note end: tell the window, then give the device back at once.
void SynthWorker::Ended(unsigned id)
{
    if (!piece_ || piece_->id != id)
        return;
    checkAt_.reset();
    shared_.Notify(id);
    ReleaseDevice(*piece_);
}

// A safety net for a piece whose end the tick watch missed: the player itself says it is done.
void SynthWorker::CheckPlayer()
{
    if (!piece_ || !piece_->player || piece_->ended || --checksLeft_ < 0) {
        checkAt_.reset();
        return;
    }
    if (fluid_player_get_status(piece_->player) == FLUID_PLAYER_DONE &&
        !piece_->ended.exchange(true)) {
        Ended(piece_->id);
        return;
    }
    checkAt_ = Clock::now() + std::chrono::seconds(1);
}

bool SynthWorker::EnsureSynth()
{
    if (synth_ || broken_)
        return synth_ != nullptr;
    broken_ = true;
    settings_ = new_fluid_settings();
    if (!settings_)
        return false;
    // Only the instruments a piece uses are decoded, and we pin them here, off the audio thread.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    // The synth is reset on this thread when a piece closes, never by the player on the audio
    // thread.
    fluid_settings_setint(settings_, "player.reset-synth", 0);
    // The pieces sound a handful of notes at once; 64 voices instead of 256 keep 2 MB free.
    fluid_settings_setint(settings_, "synth.polyphony", 64);
    fluid_settings_setstr(settings_, "audio.pulseaudio.media-role", "music");
    std::string bank = soundBank_;
    if (bank.empty()) {
        // FluidSynth knows its default bank but does not load it by itself.
        char* configured = nullptr;
        if (fluid_settings_dupstr(settings_, "synth.default-soundfont", &configured) == FLUID_OK &&
            configured)
            bank = configured;
        fluid_free(configured);
    }
    std::error_code error;
    if (bank.empty() || !std::filesystem::is_regular_file(bank, error))
        return false;
    synth_ = new_fluid_synth(settings_);
    if (!synth_)
        return false;
    font_ = fluid_synth_sfload(synth_, bank.c_str(), 1);
    if (font_ == FLUID_FAILED) {
        delete_fluid_synth(synth_);
        synth_ = nullptr;
        return false;
    }
    broken_ = false;
    return true;
}

// Decodes the piece's instruments now; the ones only the last piece used are let go after the new
// ones are in.
void SynthWorker::PinInstruments(const std::set<std::pair<int, int>>& instruments)
{
    for (const auto& [bank, program] : instruments)
        if (!pinned_.count({bank, program}) &&
            fluid_synth_pin_preset(synth_, font_, bank, program) == FLUID_OK)
            pinned_.insert({bank, program});
    for (auto it = pinned_.begin(); it != pinned_.end();) {
        if (instruments.count(*it)) {
            ++it;
            continue;
        }
        fluid_synth_unpin_preset(synth_, font_, it->first, it->second);
        it = pinned_.erase(it);
    }
}

bool SynthWorker::StartDevice(Piece& piece)
{
    piece.player = new_fluid_player(synth_);
    if (!piece.player)
        return false;
    if (fluid_player_set_tick_callback(piece.player, OnTick, &piece) != FLUID_OK ||
        fluid_player_add_mem(piece.player, piece.bytes.data(), piece.bytes.size()) != FLUID_OK) {
        ReleaseDevice(piece);
        return false;
    }
    piece.driver = OpenAudio();
    if (!piece.driver) { // no device: the control stays closed
        ReleaseDevice(piece);
        return false;
    }
    return true;
}

fluid_audio_driver_t* SynthWorker::OpenAudio()
{
    for (const char* name : {"pulseaudio", "alsa"}) {
        fluid_settings_setstr(settings_, "audio.driver", name);
        if (fluid_audio_driver_t* driver = new_fluid_audio_driver(settings_, synth_))
            return driver;
    }
    return nullptr;
}

// The device goes first, so that no audio thread is inside the player when it is deleted.
void SynthWorker::ReleaseDevice(Piece& piece)
{
    if (piece.player)
        fluid_player_stop(piece.player);
    if (synth_)
        fluid_synth_all_sounds_off(synth_, -1);
    if (piece.driver)
        delete_fluid_audio_driver(piece.driver);
    piece.driver = nullptr;
    if (piece.player)
        delete_fluid_player(piece.player);
    piece.player = nullptr;
    if (synth_)
        fluid_synth_system_reset(synth_);
}

void SynthWorker::ClosePiece()
{
    checkAt_.reset();
    if (piece_)
        ReleaseDevice(*piece_);
    piece_.reset();
}

// On the audio thread, at every new tick of the player: the moment the last note has ended is the
// piece's end.
int SynthWorker::OnTick(void* data, int tick)
{
    auto* piece = static_cast<Piece*>(data);
    if (tick >= piece->info.endTick && !piece->ended.exchange(true))
        piece->shared->Push({Command::Ended, piece->id, {}});
    return FLUID_OK;
}

} // namespace veskor
