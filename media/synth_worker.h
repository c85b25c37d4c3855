// The music thread's work: the module, the synthesizer and the sound bank, the open piece, and
// the end of each piece reported back.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/midi_file.h"

namespace veskor {

class MusicSynth;

// Lives on the music thread; MMControl calls it there through queued calls, in order.
class SynthWorker : public QObject {
    Q_OBJECT
public:
    SynthWorker();
    ~SynthWorker() override; // silences and lets the synthesizer and its stream go

    void SetModulePath(const QString& path) { modulePath_ = path; }
    void SetSoundBank(const std::string& path) { soundBank_ = path; }
    void Open(unsigned id, const std::string& path);
    void Play(unsigned id);
    void Close();

    // From the window thread, before the Open or Close it calls for: the piece wanted now (0 for
    // none), so that opening one that a later command closes or replaces is skipped.
    void Want(unsigned id) { wanted_ = id; }

signals:
    // The piece `id` has played to its last note.
    void Ended(unsigned id);

private:
    void PieceEnded(unsigned id);
    void Look();
    bool EnsureSynth();

    QString modulePath_;
    std::string soundBank_;
    std::unique_ptr<MusicSynth> synth_;
    bool broken_ = false; // no module, no synth or no sound bank: every piece stays silent

    struct Piece {
        unsigned id = 0;
        std::vector<std::uint8_t> bytes;
        MidiPiece info;
        bool playing = false;
        bool ended = false; // played to its end: its last notes may ring on
    };
    std::optional<Piece> piece_;
    std::atomic<unsigned> wanted_{0};
    std::atomic<unsigned> playingPiece_{0}; // read by the audio thread when a piece ends

    // The one timed look while music plays or has just stopped: at the expected end a check on
    // the player should its end have gone unseen; some seconds after the last piece closed, the
    // stream is let go. Nothing wakes this thread while nothing plays.
    QTimer look_;
    int looksLeft_ = 0;
};

} // namespace veskor
