// The multimedia control: plays one MIDI file, driven by its FileName and Command properties.
#pragma once

#include <QObject>
#include <QString>

#include <memory>

namespace veskor {

class MusicEngine;

class MMControl : public QObject {
    Q_OBJECT
public:
    explicit MMControl(QObject* parent = nullptr);
    ~MMControl() override;

    void SetFileName(const QString& name) { fileName_ = name; }
    // "open", "play" or "close", carried out at once; any other word does nothing. Each returns
    // without waiting for the synthesizer: the sound bank, the file and the device are handled on
    // its own thread.
    void SetCommand(const QString& command);

    // Plays with this sound bank instead of FluidSynth's configured one; only before the first
    // "open".
    void SetSoundBank(const QString& path) { soundBank_ = path; }
    // Waits at most `msec` milliseconds until the commands written so far have been carried out.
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
    QString soundBank_;
    std::unique_ptr<MusicEngine> engine_; // made at the first "open": until then nothing is loaded
    State state_ = State::Closed;
    unsigned piece_ =
        0; // counts the "open"s, so that a late end of a closed piece is recognised and dropped
};

} // namespace veskor
