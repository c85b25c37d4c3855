// The multimedia control: the window-thread side of the synthesizer thread.
#include "media/mm_control.h"

#include <QMetaObject>

#include <chrono>

#include "media/music_engine.h"
#include "store/file_name.h"

namespace veskor {

MMControl::MMControl(QObject* parent) : QObject(parent) {}

MMControl::~MMControl() = default;

void MMControl::SetCommand(const QString& command)
{
    const QString word = command.trimmed();
    if (word.compare("open", Qt::CaseInsensitive) == 0)
        Open();
    else if (word.compare("play", Qt::CaseInsensitive) == 0)
        Play();
    else if (word.compare("close", Qt::CaseInsensitive) == 0)
        Close();
}

bool MMControl::WaitIdle(int msec)
{
    return !engine_ || engine_->WaitIdle(std::chrono::milliseconds(msec));
}

void MMControl::Open()
{
    if (!engine_) {
        engine_ = std::make_unique<MusicEngine>(soundBank_.toStdString(), [this](unsigned piece) {
            // From the synthesizer thread onto the window thread; dropped if the control is gone by
            // then.
            QMetaObject::invokeMethod(
                this, [this, piece] { PieceEnded(piece); }, Qt::QueuedConnection);
        });
    }
    ++piece_;
    state_ = State::Open;
    // The name's own bytes: a folder name that is not UTF-8 is kept as it is (store/file_name.h).
    engine_->Open(piece_, NativeName(fileName_).toStdString());
}

void MMControl::Play()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Playing;
    engine_->Play(piece_);
}

void MMControl::Close()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Closed;
    engine_->Close();
}

void MMControl::PieceEnded(unsigned piece)
{
    // A piece closed or replaced since its end was seen gives no notification.
    if (piece != piece_ || state_ != State::Playing)
        return;
    state_ = State::Open;
    emit Done(1);
}

} // namespace veskor
