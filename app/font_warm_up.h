// Reads the font configuration on a second thread while the window system and the window are set
// up, so that the first frame, whose labels need the fonts, does not wait for it.
#pragma once

#include <thread>

namespace veskor {

// Fontconfig spends about 9 ms reading its configuration files and caches on the first font
// lookup, which Qt makes while painting the first frame; an empty window draws no text and
// never pays it. Started first thing in main() it runs beside QApplication's start (10 ms);
// Join() waits for it before anything can look up a font, so that two threads never load the
// configuration at once (fontconfig would then load it twice and keep one).
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    void Join();

private:
    std::thread thread_;
};

} // namespace veskor
