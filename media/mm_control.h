// The multimedia control: plays one MIDI file at a time, driven by its FileName and Command
// properties, and tells the window when a piece has played to its end.
//
// Three threads carry the music. The window thread owns this control; writing Command makes a
// queued call to the control's SynthWorker, which lives on the music thread (a QThread of the
// control's own), and returns at once. The music thread starts with Start(), which the game calls
// when its first frame is on the screen; the calls made before wait in its event queue. There it
// loads the FluidSynth module and the synthesizer, reads and checks each piece, loads and decodes
// the instruments it plays, and carries out the commands in order; its event loop sleeps while
// nothing plays. The audio thread (the module's PulseOutput; FluidSynth's ALSA driver where there
// is no sound server) renders the synthesizer into the one audio stream of the run and, at the
// tick of a piece's last note, posts a call to the worker, whose Ended signal comes back queued
// to this control as Done.
#pragma once

#include <QObject>
#include <QString>

class QThread;

namespace veskor {

class SynthWorker;

class MMControl : public QObject {
    Q_OBJECT
public:
    explicit MMControl(QObject* parent = nullptr);
    // Quits the music thread, which silences and lets the stream go; waits for it at most
    // kLeaveWaitMsec, and leaves a thread stuck in a dead sound server to the process's end.
    ~MMControl() override;
    static constexpr int kLeaveWaitMsec = 200;

    // Starts the music thread; the commands given before are carried out from now on.
    void Start();
    // Lets the music thread end once it has carried out the commands given so far: it cuts any
    // sound and lets the stream go meanwhile the caller goes on; the destructor waits for it.
    // Takes no command afterwards.
    void Finish();

    void SetFileName(const QString& name) { fileName_ = name; }
    // "open", "play" or "close"; any other word does nothing. Each returns without waiting for the
    // synthesizer: the sound bank, the file and the device are handled on the music thread.
    void SetCommand(const QString& command);

    // Plays with this sound bank instead of FluidSynth's configured one; only before the first
    // "open".
    void SetSoundBank(const QString& path);
    // Loads the FluidSynth module from this file instead of the one beside the executable; only
    // before the first "open".
    void SetSynthModule(const QString& path);
    // Waits at most `msec` milliseconds until the commands written so far have been carried out;
    // true at once if the music thread has not started (nothing is carried out then).
    bool WaitIdle(int msec);

signals:
    // Raised once on the window thread when a piece has played to its end (notifyCode 1,
    // "successful").
    void Done(int notifyCode);

private:
    enum class State { Closed, Open, Playing };
    void Open();
    void Play();
    void Close();
    void PieceEnded(unsigned piece);

    QString fileName_;
    QThread* thread_;
    SynthWorker* worker_; // lives on thread_, and is deleted there when it finishes
    QMetaObject::Connection ended_;
    State state_ = State::Closed;
    // Counts the "open"s, so that a late end of a closed piece is recognised and dropped.
    unsigned piece_ = 0;
};

} // namespace veskor
