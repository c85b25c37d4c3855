// What differs per system before the game's window opens (posix/ and windows/ each define it).
#pragma once

namespace veskor {

// Gives the sound server the game's name and icon for its music stream, where it takes them
// from the environment; before any thread starts.
void NameMusicStream(const char* appId);

} // namespace veskor
