// The multimedia control: plays one MIDI file at a time, driven by its FileName and Command
// properties, and tells the window when a piece has played to its end.
//
// Three threads carry the music. The window thread owns this control: writing Command only puts
// a command in the music thread's queue and returns, and Done is raised here. The music thread
// (SynthWorker, started at the first "open") waits until the window's first frame is on the
// screen, then loads the FluidSynth module and the synthesizer, reads and checks each piece,
// loads and decodes the instruments it plays, and carries out the commands in order; it sleeps
// while nothing plays. The audio thread (the module's PulseOutput; FluidSynth's ALSA driver where
// there is no sound server) renders the synthesizer into the one audio stream of the run and, at
// the tick of a piece's last note, puts an Ended command in the queue; the music thread turns it
// into Done on the window thread.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace veskor {

class CommandQueue;

class MMControl : public QObject {
    Q_OBJECT
public:
    explicit MMControl(QObject* parent = nullptr);
    // Gives the music thread a short while to let the stream go; a thread stuck in a dead sound
    // server is left behind.
    ~MMControl() override;

    void SetFileName(const QString& name) { fileName_ = name; }
    // "open", "play" or "close", carried out at once; any other word does nothing. Each returns
    // without waiting for the synthesizer: the sound bank, the file and the device are handled on
    // the music thread.
    void SetCommand(const QString& command);

    // Plays with this sound bank instead of FluidSynth's configured one; only before the first
    // "open".
    void SetSoundBank(const QString& path) { soundBank_ = path; }
    // Loads the FluidSynth module from this file instead of the one beside the executable; only
    // before the first "open".
    void SetSynthModule(const QString& path) { modulePath_ = path; }
    // Waits at most `msec` milliseconds until the commands written so far have been carried out.
    bool WaitIdle(int msec);

signals:
    // Raised once on the window thread when a piece has played to its end (notifyCode 1,
    // "successful").
    void Done(int notifyCode);

private:
    enum class State { Closed, Open, Playing };
    void StartMusicThread();
    void Open();
    void Play();
    void Close();
    void PieceEnded(unsigned piece);

    QString fileName_;
    QString soundBank_;
    QString modulePath_;
    // Shared with the music thread, which may outlive the control; made at the first "open".
    std::shared_ptr<CommandQueue> queue_;
    State state_ = State::Closed;
    // Counts the "open"s, so that a late end of a closed piece is recognised and dropped.
    unsigned piece_ = 0;
};

} // namespace veskor
