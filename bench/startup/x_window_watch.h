// Watches the X server for a process's top-level window: mapped, its picture, and a close request.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <vector>

typedef struct _XDisplay Display;

namespace veskor::bench {

// A coarse fingerprint of a window's picture: pixels sampled along a few rows.
using Picture = std::vector<std::uint32_t>;

class XWindowWatch {
public:
    explicit XWindowWatch(Display* display) : display_(display) {}

    // The viewable top-level window whose _NET_WM_PID is pid, or 0.
    unsigned long FindMapped(pid_t pid);
    // The window's picture as the screen shows it now; empty when it cannot be read.
    Picture Sample(unsigned long window);
    // Asks the window to close the way a window manager's close box does (WM_DELETE_WINDOW).
    void RequestClose(unsigned long window);

private:
    Display* display_;
};

// The share of samples in which two pictures differ, 1 when their sizes differ.
double Difference(const Picture& a, const Picture& b);

} // namespace veskor::bench
