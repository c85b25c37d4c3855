// The multimedia control: the window-thread side of the music thread.
#include "media/mm_control.h"

#include <QDeadlineTimer>
#include <QMetaObject>
#include <QSemaphore>
#include <QThread>

#include <memory>
#include <utility>

#include "media/synth_worker.h"
#include "store/file_name.h"

namespace veskor {
namespace {

// Runs `call` on the music thread, after every call posted before it.
template <class Call> void Post(SynthWorker* worker, Call call)
{
    QMetaObject::invokeMethod(worker, std::move(call), Qt::QueuedConnection);
}

} // namespace

MMControl::MMControl(QObject* parent)
    : QObject(parent), thread_(new QThread), worker_(new SynthWorker)
{
    thread_->setObjectName(QStringLiteral("music"));
    worker_->moveToThread(thread_);
    connect(thread_, &QThread::finished, worker_, &QObject::deleteLater);
    ended_ = connect(worker_, &SynthWorker::Ended, this, &MMControl::PieceEnded);
}

MMControl::~MMControl()
{
    disconnect(ended_); // the worker itself may be gone already, with a finished thread
    if (!thread_->isRunning() && !thread_->isFinished()) { // never started: nothing to let go of
        delete worker_;
        delete thread_;
        return;
    }
    thread_->quit();
    if (thread_->wait(QDeadlineTimer(kLeaveWaitMsec)))
        delete thread_;
    // Otherwise the thread is stuck in a sound server that no longer answers: it and its worker
    // are left to the end of the process, which is at hand, rather than waited for.
}

void MMControl::Start()
{
    if (!thread_->isRunning() && !thread_->isFinished())
        thread_->start();
}

void MMControl::Finish()
{
    if (thread_->isRunning())
        Post(worker_, [t = thread_] { t->quit(); });
}

void MMControl::SetSoundBank(const QString& path)
{
    Post(worker_, [w = worker_, bank = path.toStdString()] { w->SetSoundBank(bank); });
}

void MMControl::SetSynthModule(const QString& path)
{
    Post(worker_, [w = worker_, path] { w->SetModulePath(path); });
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
    if (!thread_->isRunning())
        return true;
    // A call queued behind every command so far; the semaphore outlives a wait that gave up.
    auto done = std::make_shared<QSemaphore>();
    Post(worker_, [done] { done->release(); });
    return done->tryAcquire(1, msec);
}

void MMControl::Open()
{
    ++piece_;
    state_ = State::Open;
    worker_->Want(piece_);
    // The name's own bytes: a folder name that is not UTF-8 is kept as it is (store/file_name.h).
    Post(worker_, [w = worker_, id = piece_, path = NativeName(fileName_).toStdString()] {
        w->Open(id, path);
    });
}

void MMControl::Play()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Playing;
    Post(worker_, [w = worker_, id = piece_] { w->Play(id); });
}

void MMControl::Close()
{
    if (state_ == State::Closed)
        return;
    state_ = State::Closed;
    worker_->Want(0);
    Post(worker_, [w = worker_] { w->Close(); });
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
