// The trap field: trap map, token and start positions, trap count, and the operations on them.
#pragma once

#include <functional>

namespace veskor {

class RandomSource;

inline constexpr int kFieldCells = 30; // columns and rows of the field
inline constexpr int kMapSize = 31;    // the map has one spare column and row, always 0
inline constexpr float kCellMm = 5.0f;

// Key codes of the four arrow keys.
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyUp = 38;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDown = 40;

// The largest count whose draws a float counter can still count one by one (2^24 - 1).
inline constexpr float kMaxTrapCount = 16777215.0f;

// Field state of the main window. Every value is single precision and zero at creation;
// grid indices are floats that only ever hold whole numbers.
struct TrapField {
    float startx = 0, starty = 0;
    float prevx = 0, prevy = 0;
    float scani = 0, scanj = 0; // the grid cursor, scratch state of the map operations
    float tokenx = 0, tokeny = 0;
    float trapcount = 0;
    float placed = 0;
    float trapmap[kMapSize][kMapSize] = {}; // [column][row], 1 = trap

    float& At(float i, float j) { return trapmap[static_cast<int>(i)][static_cast<int>(j)]; }
    float At(float i, float j) const { return trapmap[static_cast<int>(i)][static_cast<int>(j)]; }

    // Lays trapcount traps on random cells of columns 0-29, rows 0-28, without clearing first.
    void ScatterTraps(RandomSource& random);
    // Runs body on each of the 900 field cells, row by row; leaves the cursor at (0, 30).
    void WalkCells(const std::function<void(TrapField&)>& body);
    // Clears every trap.
    void SweepTraps();
    // The detector: counts the traps in the eight cells around the token (Form1 shows the count).
    int ReadDetector();
    // One cell in the arrow's direction, where the field's edge allows it; other keys stay.
    // The token stops on column 0 and 28 and on row 0 and 28.
    void MoveToken(int keyCode);
    // Whether the token's own cell holds a trap.
    bool TokenOnTrap() const;
    // Whether the token stands in the home corner.
    bool TokenAtHome() const { return tokenx <= kCellMm && tokeny <= kCellMm; }
};

} // namespace veskor
