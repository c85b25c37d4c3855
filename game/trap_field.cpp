// The operations on the trap field.
#include "game/trap_field.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "game/random_source.h"

namespace veskor {

void TrapField::ScatterTraps(RandomSource& random)
{
    const float n = trapcount;
    placed = 1;
    // Past 2^24 adding 1 to the float counter no longer changes it, and the loop would never
    // end; a count read from an edited save file can be that large, so the draws stop there.
    const double last = std::min<double>(std::floor(n), kMaxTrapCount);
    constexpr size_t kChunk = 4096;
    double r[2 * kChunk];
    while (placed <= n && placed <= kMaxTrapCount) {
        // The numbers come in chunks, in the same order as one by one: column, then row.
        const size_t traps = static_cast<size_t>(std::min<double>(kChunk, last - placed + 1));
        random.Fill(r, 2 * traps);
        for (size_t k = 0; k < traps; ++k) {
            // The products are taken in double so that r just below 1 still gives column 29,
            // row 28; r is never negative, so truncating is taking the whole part.
            scani = static_cast<float>(static_cast<int>(r[2 * k] * 30.0));
            scanj = static_cast<float>(static_cast<int>(r[2 * k + 1] * 29.0));
            At(scani, scanj) = 1;
            placed = placed + 1;
        }
    }
}

void TrapField::WalkCells(const std::function<void(TrapField&)>& body)
{
    scani = 0;
    scanj = 0;
    for (int step = 0; step < kFieldCells * kFieldCells; ++step) {
        body(*this);
        scani = scani + 1;
        if (scani == kFieldCells) {
            scani = 0;
            scanj = scanj + 1;
        }
        if (scanj > kFieldCells)
            scanj = kFieldCells;
    }
}

void TrapField::SweepTraps()
{
    WalkCells([](TrapField& f) {
        if (f.At(f.scani, f.scanj) == 1)
            f.At(f.scani, f.scanj) = 0;
    });
}

int TrapField::ReadDetector()
{
    // Left, up-left, up, up-right, right, down-right, down, down-left. At the top or left edge
    // a -1 index reads row or column 0 instead, so one trap there can be counted twice.
    static constexpr float kOffsets[8][2] = {{-5, 0}, {-5, -5}, {0, -5}, {5, -5},
                                             {5, 0},  {5, 5},   {0, 5},  {-5, 5}};
    int reading = 0;
    for (const auto& d : kOffsets) {
        scani = std::floor((tokenx + d[0]) / kCellMm);
        scanj = std::floor((tokeny + d[1]) / kCellMm);
        if (scani == -1)
            scani = 0;
        if (scanj == -1)
            scanj = 0;
        if (At(scani, scanj) == 1)
            ++reading;
    }
    return reading;
}

void TrapField::MoveToken(int keyCode)
{
    // Single-precision steps of exactly 5 mm; the bounds are asymmetric on purpose (up only
    // from above 5, left from 5 or more) and keep the token off column 29 and row 29.
    if (keyCode == kKeyUp && tokeny > 5)
        tokeny = tokeny - 5;
    if (keyCode == kKeyLeft && tokenx >= 5)
        tokenx = tokenx - 5;
    if (keyCode == kKeyDown && tokeny <= 140)
        tokeny = tokeny + 5;
    if (keyCode == kKeyRight && tokenx <= 140)
        tokenx = tokenx + 5;
}

bool TrapField::TokenOnTrap() const
{
    return At(std::floor(tokenx / kCellMm), std::floor(tokeny / kCellMm)) == 1;
}

} // namespace veskor
