// Start-up marks for profiling: where the time from exec to the first complete frame goes.
#pragma once

namespace veskor {

class FirstFrameWatch;

// With VESKOR_STARTUP_TRACE naming a file, appends "milliseconds mark" lines to it, counted from
// VESKOR_STARTUP_T0 (CLOCK_MONOTONIC nanoseconds, set by whoever started the game just before
// exec) or else from the first mark. Without the variable it does nothing but one lookup.
void StartupMark(const char* what);

// Adds the time from its making to its end to the running total of `what` (a string literal),
// which StartupMark writes beside the mark as "what=N.NNN" when tracing; a few work items
// spread over the start (the pictures) are seen that way as one figure.
class StartupSpan {
public:
    explicit StartupSpan(const char* what);
    ~StartupSpan();
    StartupSpan(const StartupSpan&) = delete;
    StartupSpan& operator=(const StartupSpan&) = delete;

private:
    const char* what_;
    long long start_;
};

// Marks the first paint and the moment that frame has been handed to the screen, as `watch` sees
// them; the game's music starts at that same moment.
void TraceFirstFrame(const FirstFrameWatch& watch);

} // namespace veskor
