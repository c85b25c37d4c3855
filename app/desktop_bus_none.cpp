// Where there is no D-Bus session bus (Windows), there is nothing to wait on.
#include "app/desktop_bus.h"

namespace veskor {

const char kSilentBusLine[] = "";

BusAnswer AskDesktopBus(std::string_view, std::chrono::milliseconds) { return BusAnswer::NotThere; }

bool LeaveASilentDesktopBus() { return false; }

} // namespace veskor
