// Where things stand on the field, in millimetres, as the tests expect them: written here once
// from the game's own figures, so that a test never reads them back from the code under test.
#pragma once

namespace veskor::testing {

// The token's start: column 13, row 28 (the figures are the floats the game's sums give).
inline constexpr float kStartX = 69.00333404541016f;
inline constexpr float kStartY = 144.99166870117188f;
// The token's top-left corner in the first column and the first row; every cell is 5 mm.
inline constexpr float kColumn0X = 4.0033f;
inline constexpr float kRow0Y = 4.9917f;
inline constexpr float kCellMm = 5.0f;

} // namespace veskor::testing
