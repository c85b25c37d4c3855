// The desktop's session bus (D-Bus), asked once before the window opens whether it answers at all.
//
// Qt's accessibility bridge and its desktop services talk to the session bus with blocking calls
// that wait 25 s each for an answer; a bus that accepts connections and never answers (a hung
// session service) kept the window from showing for over a minute. The game asks the bus itself
// first, for a second at most, and without an answer plays without the bus.
#pragma once

#include <chrono>
#include <string_view>

namespace veskor {

enum class BusAnswer {
    Answers,  // it answered the start of a connection, or it is of a kind not asked here
    Silent,   // it took the connection and said nothing within the time given
    NotThere, // nothing takes connections there: Qt finds that out at once by itself
};

// Asks the bus at a D-Bus address ("unix:path=/run/user/1000/bus", several separated by ';')
// for the first step of a connection, the authentication, and waits `budget` for its first word.
BusAnswer AskDesktopBus(std::string_view address, std::chrono::milliseconds budget);

// The one line printed when the bus is silent.
extern const char kSilentBusLine[];

// Before the QApplication is made: when the session bus is silent, points the game's own
// DBUS_SESSION_BUS_ADDRESS at nothing, so that Qt gives up on it at once, and prints
// kSilentBusLine. Returns whether it did so.
bool LeaveASilentDesktopBus();

} // namespace veskor
