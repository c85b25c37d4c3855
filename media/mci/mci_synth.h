// The music on Windows: the system's own MIDI player, the MCI sequencer, behind the same
// MusicSynth the FluidSynth module serves on Linux.
//
// Chosen over FluidSynth cross-built with our sound bank: it adds nothing to the download (the
// zip would carry FluidSynth, GLib and a General MIDI bank of several megabytes), costs no memory
// or start-up of ours, and plays with the sound the player's system gives every MIDI file.
// Measured under Wine 8 without a MIDI device: "open … type sequencer" and "play … notify" both
// answer success and the piece stays "playing" for ever, with no end notification; so the game
// asks midiOutGetNumDevs() first and stays silent where there is no device.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "media/music_synth.h"

namespace veskor {

class MciWindow;

class MciSynth : public MusicSynth {
public:
    // `ended` is called on the MCI window's own thread when a piece has played to its end.
    explicit MciSynth(std::function<void()> ended);
    ~MciSynth() override; // closes the open piece and ends the window's thread

    bool Open(std::span<const std::uint8_t> bytes, const MidiPiece& info) override;
    bool Play() override;
    // The sequencer stops every note at once: there is no letting notes ring.
    void Close(bool cut) override;
    bool Finished() override;
    void Standby() override {} // the device is let go with each piece

    // The MCI device's own word for the open piece ("playing", "stopped"), empty without one.
    std::wstring Mode() const;

private:
    void EndNotified(unsigned device, unsigned flags);

    std::function<void()> ended_;
    std::unique_ptr<MciWindow> window_;
    std::wstring alias_;               // the open piece's MCI alias, empty while none is open
    std::wstring file_;                // the piece's bytes in a temporary file of ours
    std::atomic<unsigned> device_{0};  // the open piece's MCI device id
    std::atomic<bool> playing_{false}; // a Play waiting for its end notification
    unsigned opened_ = 0;
};

// The factory for the music thread: nullptr where the system has no MIDI output device.
MusicSynth* MakeMciSynth(const MusicSynthSetup* setup);

} // namespace veskor
