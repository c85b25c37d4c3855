// The music thread's in-tray.
#include "media/command_queue.h"

#include <algorithm>

namespace veskor {

void CommandQueue::Push(MusicCommand command)
{
    // Notifying wakes the thread, but Ready decides whether it goes on: before Release, anything
    // but a Quit leaves it asleep.
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(command));
    wake_.notify_one();
}

void CommandQueue::Release()
{
    std::lock_guard lock(mutex_);
    released_ = true;
    wake_.notify_one();
}

// Called with mutex_ held, as the wait predicate in Take also is.
bool CommandQueue::Ready() const
{
    if (queue_.empty())
        return false;
    return released_ || std::any_of(queue_.begin(), queue_.end(), [](const MusicCommand& c) {
               return c.kind == MusicCommand::Quit;
           });
}

std::optional<MusicCommand> CommandQueue::Take(std::optional<Clock::time_point> wakeAt)
{
    std::unique_lock lock(mutex_);
    if (!Ready()) {
        // Coming back for more with nothing ready is what marks the previous command as done, so
        // WaitIdle is woken here.
        busy_ = false;
        idle_.notify_all();
        // Nothing to do: the thread sleeps until a command comes, or until its one timed look.
        auto ready = [&] { return Ready(); };
        if (wakeAt) {
            // False means the time came with nothing ready. The thread still counts as busy, so
            // WaitIdle also waits for the work of a timed look.
            if (!wake_.wait_until(lock, *wakeAt, ready)) {
                busy_ = true;
                return std::nullopt;
            }
        } else {
            wake_.wait(lock, ready);
        }
    }
    busy_ = true;
    // A Quit goes before everything held back: the game is closing.
    auto quit = std::find_if(queue_.begin(), queue_.end(),
                             [](const MusicCommand& c) { return c.kind == MusicCommand::Quit; });
    // Only before the release does Quit jump the queue, and the commands it passes are dropped.
    // Afterwards it waits its turn, so a Play pushed earlier is still handed out first.
    if (!released_ && quit != queue_.end()) {
        MusicCommand command = std::move(*quit);
        queue_.clear();
        return command;
    }
    MusicCommand command = std::move(queue_.front());
    queue_.pop_front();
    return command;
}

bool CommandQueue::Superseded()
{
    std::lock_guard lock(mutex_);
    // Take has already removed the current command, so only later ones are seen; a waiting Play or
    // Ended does not count.
    return std::any_of(queue_.begin(), queue_.end(), [](const MusicCommand& c) {
        return c.kind == MusicCommand::Open || c.kind == MusicCommand::Close ||
               c.kind == MusicCommand::Quit;
    });
}

void CommandQueue::Finish()
{
    std::lock_guard lock(mutex_);
    finished_ = true;
    busy_ = false;
    idle_.notify_all();
}

bool CommandQueue::WaitIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    released_ = true;
    wake_.notify_one();
    // Once the thread has finished, this holds even with commands left in the queue, since nobody
    // will take them.
    return idle_.wait_for(lock, limit, [&] { return finished_ || (queue_.empty() && !busy_); });
}

bool CommandQueue::WaitFinished(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, limit, [&] { return finished_; });
}

void CommandQueue::SetEnded(std::function<void(unsigned)> ended)
{
    std::lock_guard lock(endedMutex_);
    ended_ = std::move(ended);
}

void CommandQueue::NotifyEnded(unsigned piece)
{
    // The lock is held during the call, so SetEnded returns only once a running callback is over;
    // the callback itself must not call SetEnded. Being separate from mutex_, it leaves the
    // callback free to push commands.
    std::lock_guard lock(endedMutex_);
    if (ended_)
        ended_(piece);
}

} // namespace veskor
