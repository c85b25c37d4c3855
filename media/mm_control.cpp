// The multimedia control: the window-thread side of the music thread.
#include "media/mm_control.h"

#include <QMetaObject>

#include <chrono>
#include <thread>

#include "media/command_queue.h"
#include "media/first_frame_watch.h"
#include "media/synth_worker.h"
#include "store/file_name.h"

namespace veskor {
namespace {

constexpr auto kLeaveWait = std::chrono::milliseconds(200);

} // namespace

MMControl::MMControl(QObject* parent) : QObject(parent) {}

MMControl::~MMControl()
{
    if (!queue_)
        return;
    queue_->SetEnded(nullptr);
    queue_->Push({MusicCommand::Quit, 0, {}});
    queue_->WaitFinished(kLeaveWait);
}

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
    return !queue_ || queue_->WaitIdle(std::chrono::milliseconds(msec));
}

void MMControl::StartMusicThread()
{
    queue_ = std::make_shared<CommandQueue>();
    queue_->SetEnded([this](unsigned piece) {
        // From the music thread onto the window thread. The destructor clears this callback
        // first, and a call still queued for a deleted control is dropped by Qt.
        QMetaObject::invokeMethod(
            this, [this, piece] { PieceEnded(piece); }, Qt::QueuedConnection);
    });
    // The thread holds its own share of the queue, so leaving it behind is safe.
    std::thread([queue = queue_, module = modulePath_, bank = soundBank_.toStdString()] {
        SynthWorker(*queue, module, bank).Run();
    }).detach();
    new FirstFrameWatch(this, [queue = queue_] { queue->Release(); });
}

void MMControl::Open()
{
    if (!queue_)
        StartMusicThread();
    ++piece_;
    state_ = State::Open;
    // The name's own bytes: a folder name that is not UTF-8 is kept as it is (store/file_name.h).
    queue_->Push({MusicCommand::Open, piece_, NativeName(fileName_).toStdString()});
}

void MMControl::Play()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Playing;
    queue_->Push({MusicCommand::Play, piece_, {}});
}

void MMControl::Close()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Closed;
    queue_->Push({MusicCommand::Close, 0, {}});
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
