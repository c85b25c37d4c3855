// What the window thread, the synthesizer thread and the audio thread share: the command queue and
// the end callback.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "media/music_engine.h"

namespace veskor {

struct Command {
    enum Kind { Open, Play, Close, Ended, Quit } kind;
    unsigned piece;
    std::string path;
};

struct MusicEngine::Shared {
    std::mutex mutex;
    std::condition_variable wake; // the synthesizer thread waits here for commands
    std::condition_variable idle; // WaitIdle and the destructor wait here
    std::deque<Command> queue;
    bool busy = false;     // a command is being carried out
    bool finished = false; // the thread has torn everything down and left

    std::mutex
        notifyMutex; // the window thread clears `ended` under it before the control goes away
    EndedFn ended;

    void Push(Command command)
    {
        std::lock_guard lock(mutex);
        queue.push_back(std::move(command));
        wake.notify_one();
    }
    void Notify(unsigned piece)
    {
        std::lock_guard lock(notifyMutex);
        if (ended)
            ended(piece);
    }
};

} // namespace veskor
