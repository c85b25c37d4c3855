// The X11 side of the window probe, in plain Xlib so it measures without disturbing the program.
#include "bench/startup/x_window_watch.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace veskor::bench {

namespace {
constexpr int kRows = 16;    // rows of the fingerprint
constexpr int kColumns = 64; // samples in each row

// Gives -1 when the property is missing or malformed, which matches no process a caller looks for.
long WindowPid(Display* d, Window w)
{
    static const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    // Xlib hands back format-32 data as an array of C longs, even where a long has 64 bits, so the
    // value is read through a long pointer. A property of another type comes back with a count of
    // 0.
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && count == 1 && format == 32)
        pid = *reinterpret_cast<long*>(data);
    // Data can be set even when the checks above fail, so it is freed on both paths.
    if (data)
        XFree(data);
    return pid;
}
} // namespace

// Looks only at direct children of the root, from the bottom of the stack up; the first match
// wins.
unsigned long XWindowWatch::FindMapped(pid_t pid)
{
    Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        // A window may vanish after the tree was read; its attributes then fail and it is skipped.
        // InputOutput leaves out input-only windows, which have no picture.
        if (XGetWindowAttributes(display_, children[i], &a) && a.map_state == IsViewable &&
            a.c_class == InputOutput && WindowPid(display_, children[i]) == pid)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

Picture XWindowWatch::Sample(unsigned long window)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(display_, window, &a) || a.width < 1 || a.height < 1)
        return {};
    Picture p;
    p.reserve(kRows * kColumns + 2);
    p.push_back(static_cast<std::uint32_t>(a.width));
    p.push_back(static_cast<std::uint32_t>(a.height));
    // A few one-pixel rows rather than the whole window: reading all of it every millisecond
    // would keep the X server busy and slow down the very start-up being measured.
    for (int row = 0; row < kRows; ++row) {
        // The middle of each of 16 equal bands: a height of 480 gives rows 15, 45, up to 465. The
        // result stays below the height, and small windows just repeat rows.
        const int y = (2 * row + 1) * a.height / (2 * kRows);
        XImage* line = XGetImage(display_, window, 0, y, a.width, 1, AllPlanes, ZPixmap);
        // One unreadable row discards the whole picture, so a Picture is either empty or has all
        // 1026 values.
        if (!line)
            return {};
        for (int column = 0; column < kColumns; ++column)
            p.push_back(static_cast<std::uint32_t>(
                XGetPixel(line, (2 * column + 1) * a.width / (2 * kColumns), 0)));
        XDestroyImage(line);
    }
    return p;
}

void XWindowWatch::RequestClose(unsigned long window)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window;
    e.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display_, window, False, NoEventMask, &e);
    // Xlib buffers requests, and the probe makes no X call while it waits for the process to end,
    // so without the flush the message could stay unsent.
    XFlush(display_);
}

double Difference(const Picture& a, const Picture& b)
{
    // Two empty pictures count as different too, so a failed read never passes for a settled
    // frame.
    if (a.size() != b.size() || a.size() < 2 || a[0] != b[0] || a[1] != b[1])
        return 1;
    std::size_t differ = 0;
    // The first two values are the width and height, already compared. With 1024 samples, 10
    // differing ones give 0.0098, within the probe's limit of 0.01; 11 give 0.0107, above it.
    for (std::size_t i = 2; i < a.size(); ++i)
        differ += a[i] != b[i];
    return static_cast<double>(differ) / static_cast<double>(a.size() - 2);
}

} // namespace veskor::bench
