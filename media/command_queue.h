// The music thread's in-tray: commands from the window thread and the audio thread, in order.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace veskor {

struct MusicCommand {
    enum Kind { Open, Play, Close, Ended, Quit } kind;
    unsigned piece = 0;
    std::string path;
};

class CommandQueue {
public:
    using Clock = std::chrono::steady_clock;

    void Push(MusicCommand command);
    // Lets the thread take its commands; until then it holds them (Quit excepted), so that
    // loading the synthesizer does not compete with the window's first frame.
    void Release();

    // On the music thread: the next command, or nothing when `wakeAt` comes first. Marks the
    // thread busy until the next call.
    std::optional<MusicCommand> Take(std::optional<Clock::time_point> wakeAt);
    // True when a later command than the one being carried out opens or closes a piece, which
    // makes opening the current one pointless.
    bool Superseded();
    // On the music thread, when it has let everything go and leaves.
    void Finish();

    // Waits at most `limit` until every command pushed so far has been carried out; releases the
    // queue first, since whoever waits wants the music now.
    bool WaitIdle(std::chrono::milliseconds limit);
    // Waits at most `limit` for the thread to leave.
    bool WaitFinished(std::chrono::milliseconds limit);

    // The end-of-piece callback, run by the thread with a lock that lets the control clear it
    // before it goes away.
    void SetEnded(std::function<void(unsigned)> ended);
    void NotifyEnded(unsigned piece);

private:
    bool Ready() const;

    std::mutex mutex_;
    std::condition_variable wake_; // the music thread waits here for commands
    std::condition_variable idle_; // WaitIdle and WaitFinished wait here
    std::deque<MusicCommand> queue_;
    bool released_ = false;
    bool busy_ = false;
    bool finished_ = false;

    std::mutex endedMutex_;
    std::function<void(unsigned)> ended_;
};

} // namespace veskor
