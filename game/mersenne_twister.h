// The 32-bit Mersenne Twister (the sequence of std::mt19937), generated a block at a time.
#pragma once

#include <cstddef>
#include <cstdint>

namespace veskor {

// Gives exactly std::mt19937's numbers from its default seed, several times faster when many
// are wanted at once: the largest trap count draws some 33 million of them.
class MersenneTwister {
public:
    MersenneTwister();

    uint32_t Next();
    // The next n numbers, each divided by 2^32: uniform in [0, 1), never 1.
    void FillUnit(double* out, size_t n);

private:
    static constexpr int kWords = 624;
    void Twist();

    uint32_t state_[kWords];
    int next_ = kWords; // index of the next word to temper; kWords: the block is used up
};

} // namespace veskor
