// The uniform random numbers in [0, 1) that lay the traps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/mersenne_twister.h"

namespace veskor {

// Any source of uniform numbers r with 0 <= r < 1; tests pass their own to set a layout.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Next() = 0;
    // The next n numbers, in order; sources that can fill faster than one call each override it.
    virtual void Fill(double* out, size_t n)
    {
        for (size_t k = 0; k < n; ++k)
            out[k] = Next();
    }
};

// The game's source: never seeded, so every run lays out the same levels.
class FixedStateSource final : public RandomSource {
public:
    double Next() override;
    void Fill(double* out, size_t n) override;

private:
    MersenneTwister engine_; // std::mt19937's sequence from its default state, on purpose
};

} // namespace veskor
