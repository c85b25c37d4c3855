// The platform every Qt test program runs on, set up in one place.
#pragma once

namespace veskor::testing {

// Before the QApplication: the offscreen platform unless the run asks for another, and none of
// its notes that it cannot raise windows or pass on size hints (it says so each time; everything
// else still reaches the log).
void UseOffscreenPlatform();

} // namespace veskor::testing
