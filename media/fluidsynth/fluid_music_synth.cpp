// The FluidSynth module: one synthesizer, one sound bank and one audio stream for the whole run,
// and one player per piece on them.
//
// Every piece plays on the same synth into the same stream, so a hand-off opens no new stream and
// the last notes of a piece that ended by itself ring out under the first notes of the next. The
// stream (PulseOutput, or FluidSynth's ALSA driver where there is no sound server) renders through
// our own callback under a lock, because FluidSynth's players may only be made and deleted while
// the synth is not rendering; the lock is held for one period's render or for a player's making
// and deleting, never for decoding samples.
#include <fluidsynth.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "media/fluidsynth/bank_choice.h"
#include "media/fluidsynth/piece_bank.h"
#include "media/fluidsynth/pulse_output.h"
#include "media/fluidsynth/quiet_sound_libraries.h"
#include "media/music_synth.h"

namespace veskor {
namespace {

// Background music needs no low latency: periods of 1024 frames (23 ms at 44.1 kHz), four of them
// queued, so that a busy machine never starves the stream. FluidSynth's default, 64 frames, keeps
// 1.5 ms queued and drops out whenever the audio thread or the sound server waits a moment.
constexpr int kPeriodFrames = PulseOutput::kPeriodFrames;
constexpr int kPeriods = PulseOutput::kPeriods;
// The pieces sound a handful of notes at once; 64 voices instead of 256 keep 2 MB free.
constexpr int kVoices = 64;
constexpr int kChannels = 16;
constexpr int kResetAllControllers = 121;

class FluidMusicSynth : public MusicSynth {
public:
    explicit FluidMusicSynth(std::function<void()> ended) : ended_(std::move(ended)) {}
    ~FluidMusicSynth() override;

    bool Start(const std::string& soundBank);
    bool Open(std::span<const std::uint8_t> bytes, const MidiPiece& info) override;
    bool Play() override;
    void Close(bool cut) override;
    bool Finished() override;
    void Standby() override;

private:
    void Silence();
    bool OpenAudio();
    void Render(int frames, float* left, float* right);
    static int RenderAlsa(void* data, int len, int nfx, float* fx[], int nout, float* out[]);
    static int OnTick(void* data, int tick);

    std::function<void()> ended_;
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    std::unique_ptr<PulseOutput> pulse_;     // the stream on the desktop's sound server, or
    fluid_audio_driver_t* driver_ = nullptr; // FluidSynth's ALSA driver where there is none
    fluid_player_t* player_ = nullptr;
    PieceBank bank_;
    std::mutex render_; // held while the synth renders, and while a player is made or deleted
    int endTick_ = 0;
    std::atomic<bool> endSeen_{false};
};

FluidMusicSynth::~FluidMusicSynth()
{
    Close(true);
    Standby();
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

bool FluidMusicSynth::Start(const std::string& soundBank)
{
    QuietSoundLibraries();
    settings_ = new_fluid_settings();
    if (!settings_)
        return false;
    // Only the instruments a piece uses are decoded, and PieceBank pins them on the music thread.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    // A piece's player never resets the synth: that would cut the last piece's ringing notes.
    fluid_settings_setint(settings_, "player.reset-synth", 0);
    fluid_settings_setint(settings_, "synth.polyphony", kVoices);
    fluid_settings_setint(settings_, "audio.period-size", kPeriodFrames);
    fluid_settings_setint(settings_, "audio.periods", kPeriods);
    std::string bank = soundBank;
    if (bank.empty()) {
        // The bank the pieces are mixed for; else the one FluidSynth knows as its default but
        // does not load by itself; else the system's SF2 default.
        char* configured = nullptr;
        std::string fluidDefault;
        if (fluid_settings_dupstr(settings_, "synth.default-soundfont", &configured) == FLUID_OK &&
            configured)
            fluidDefault = configured;
        fluid_free(configured);
        bank = ChooseSoundBank(SoundBankCandidates(fluidDefault));
    }
    fluid_settings_setnum(settings_, "synth.gain", SoundBankGain(bank));
    std::error_code error;
    if (bank.empty() || !std::filesystem::is_regular_file(bank, error))
        return false;
    synth_ = new_fluid_synth(settings_);
    if (!synth_)
        return false;
    return bank_.Start(synth_, settings_, bank);
}

bool FluidMusicSynth::Open(std::span<const std::uint8_t> bytes, const MidiPiece& info)
{
    if (player_ || (!pulse_ && !driver_ && !OpenAudio()))
        return false;
    bank_.Load(info.keys, render_);
    // Decoding takes a while: done here, outside the render lock, so the stream plays on.
    bank_.Pin(info.instruments);
    std::lock_guard lock(render_);
    // What the last piece left on its channels (a pitch bend, a held pedal) must not colour this
    // one; the volumes and the instruments each piece sets itself. A channel that has found no
    // instrument yet looks again, now that the piece's are in (and decoded).
    for (int channel = 0; channel < kChannels; ++channel) {
        fluid_synth_cc(synth_, channel, kResetAllControllers, 0);
        int font = 0, bank = 0, program = 0;
        if (!fluid_synth_get_channel_preset(synth_, channel) &&
            fluid_synth_get_program(synth_, channel, &font, &bank, &program) == FLUID_OK)
            fluid_synth_program_change(synth_, channel, program);
    }
    player_ = new_fluid_player(synth_);
    if (!player_)
        return false;
    endTick_ = info.endTick;
    if (fluid_player_set_tick_callback(player_, OnTick, this) != FLUID_OK ||
        fluid_player_add_mem(player_, bytes.data(), bytes.size()) != FLUID_OK) {
        delete_fluid_player(player_);
        player_ = nullptr;
        return false;
    }
    return true;
}

bool FluidMusicSynth::Play()
{
    if (!player_)
        return false;
    endSeen_ = false;
    std::lock_guard lock(render_);
    return fluid_player_play(player_) == FLUID_OK;
}

void FluidMusicSynth::Close(bool cut)
{
    std::lock_guard lock(render_);
    if (player_) {
        fluid_player_stop(player_);
        delete_fluid_player(player_);
        player_ = nullptr;
    }
    if (cut && synth_) {
        Silence();
        if (pulse_)
            pulse_->Drop();
    }
}

// FluidSynth stops the voices at once, but its reverb and chorus ring on for about a second,
// and resetting the synth does not clear them. Their tail is rendered away here, offline, where
// no one hears it: a second of it takes about 2 ms.
void FluidMusicSynth::Silence()
{
    constexpr int kMostPeriods = 200;   // 4.6 s: far beyond any tail
    constexpr float kInaudible = 1e-5f; // −100 dBFS
    fluid_synth_all_sounds_off(synth_, -1);
    std::vector<float> left(kPeriodFrames), right(kPeriodFrames);
    for (int i = 0; i < kMostPeriods; ++i) {
        std::fill(left.begin(), left.end(), 0.0f);
        std::fill(right.begin(), right.end(), 0.0f);
        float* out[2] = {left.data(), right.data()};
        fluid_synth_process(synth_, kPeriodFrames, 2, out, 2, out);
        float peak = 0.0f;
        for (int k = 0; k < kPeriodFrames; ++k)
            peak = std::max({peak, std::abs(left[k]), std::abs(right[k])});
        if (peak < kInaudible && fluid_synth_get_active_voice_count(synth_) == 0)
            break;
    }
    fluid_synth_system_reset(synth_);
}

bool FluidMusicSynth::Finished()
{
    std::lock_guard lock(render_);
    return player_ && fluid_player_get_status(player_) == FLUID_PLAYER_DONE;
}

void FluidMusicSynth::Standby()
{
    // Not under the render lock: letting the stream go waits for its audio thread to finish.
    pulse_.reset();
    if (driver_)
        delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
}

bool FluidMusicSynth::OpenAudio()
{
    double rate = 44100.0;
    fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
    auto pulse = std::make_unique<PulseOutput>();
    if (pulse->Open(int(rate), [this](int frames, float* left, float* right) {
            Render(frames, left, right);
        })) {
        pulse_ = std::move(pulse);
        return true;
    }
    fluid_settings_setstr(settings_, "audio.driver", "alsa");
    driver_ = new_fluid_audio_driver2(settings_, RenderAlsa, this);
    return driver_ != nullptr;
}

// On the audio thread, one period at a time. The effects go into the same two buffers.
void FluidMusicSynth::Render(int frames, float* left, float* right)
{
    float* out[2] = {left, right};
    std::lock_guard lock(render_);
    fluid_synth_process(synth_, frames, 2, out, 2, out);
}

int FluidMusicSynth::RenderAlsa(void* data, int len, int, float*[], int nout, float* out[])
{
    if (nout < 2)
        return FLUID_FAILED;
    static_cast<FluidMusicSynth*>(data)->Render(len, out[0], out[1]);
    return FLUID_OK;
}

// On the audio thread, at every new tick of the player: the moment the last note has ended is the
// piece's end.
int FluidMusicSynth::OnTick(void* data, int tick)
{
    auto* self = static_cast<FluidMusicSynth*>(data);
    if (tick >= self->endTick_ && !self->endSeen_.exchange(true) && self->ended_)
        self->ended_();
    return FLUID_OK;
}

} // namespace
} // namespace veskor

extern "C" [[gnu::visibility("default")]] veskor::MusicSynth*
veskor_make_music_synth(const veskor::MusicSynthSetup* setup)
{
    auto synth = std::make_unique<veskor::FluidMusicSynth>(setup->ended);
    if (!synth->Start(setup->soundBank))
        return nullptr;
    return synth.release();
}
