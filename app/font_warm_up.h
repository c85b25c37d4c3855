// Reads the fonts ahead on a second thread while the window system and the window are set up,
// so that the first frame, whose labels need them, does not wait for them.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace veskor {

// An empty window draws no text and never pays for fonts; this game's first paint would. Made
// first thing in main(), the thread reads fontconfig's configuration and caches (about 9 ms)
// beside QApplication's start; told that the application exists, it goes on to fill Qt's font
// database and the panel face's fallbacks (a few ms more) while the main thread builds the
// window and waits for the accessibility bus. Join() before the window is shown keeps the two
// threads from doing the same look-ups at once.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application object exists: Qt's font database may be filled in now.
    void ApplicationMade();
    void Join();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable told_;
    bool made_ = false;
    bool joining_ = false;
    std::thread thread_;
};

} // namespace veskor
