// The Mersenne Twister, block by block.
#include "game/mersenne_twister.h"

namespace veskor {

namespace {

constexpr int kShift = 397;
constexpr uint32_t kMatrix = 0x9908b0dfu;

// Joins the top bit of one word to the low 31 bits of the next; the lowest bit of the result
// decides whether kMatrix is mixed in.
inline uint32_t Mix(uint32_t upper, uint32_t lower, uint32_t far)
{
    const uint32_t y = (upper & 0x80000000u) | (lower & 0x7fffffffu);
    return far ^ (y >> 1) ^ ((y & 1u) ? kMatrix : 0u);
}

inline uint32_t Temper(uint32_t y)
{
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
}

} // namespace

MersenneTwister::MersenneTwister()
{
    state_[0] = 5489u; // std::mt19937's default seed
    for (int k = 1; k < kWords; ++k)
        state_[k] =
            1812433253u * (state_[k - 1] ^ (state_[k - 1] >> 30)) + static_cast<uint32_t>(k);
}

// Works in place, so the order matters: each step needs its own word and the next one still old,
// except the last, which wraps round to the new word 0.
void MersenneTwister::Twist()
{
    int k = 0;
    for (; k < kWords - kShift; ++k)
        state_[k] = Mix(state_[k], state_[k + 1], state_[k + kShift]);
    // From k = 227 on, the far word is one already renewed in this pass: 227 reads word 0, 622
    // reads word 395.
    for (; k < kWords - 1; ++k)
        state_[k] = Mix(state_[k], state_[k + 1], state_[k + kShift - kWords]);
    state_[kWords - 1] = Mix(state_[kWords - 1], state_[0], state_[kShift - 1]);
    next_ = 0;
}

uint32_t MersenneTwister::Next()
{
    if (next_ == kWords)
        Twist();
    return Temper(state_[next_++]);
}

void MersenneTwister::FillUnit(double* out, size_t n)
{
    while (n > 0) {
        if (next_ == kWords)
            Twist();
        // Runs stop at the block's end: from a fresh engine, n = 1000 takes 624 words, twists,
        // then takes 376 and leaves next_ at 376.
        size_t run = static_cast<size_t>(kWords - next_);
        if (run > n)
            run = n;
        // A plain loop over one block, which the compiler can vectorise.
        const uint32_t* words = state_ + next_;
        for (size_t k = 0; k < run; ++k)
            out[k] = static_cast<double>(Temper(words[k])) / 4294967296.0;
        next_ += static_cast<int>(run);
        out += run;
        n -= run;
    }
}

} // namespace veskor
