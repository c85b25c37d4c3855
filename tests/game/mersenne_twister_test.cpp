// The block-wise Mersenne Twister gives std::mt19937's sequence, however it is asked for it.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "game/mersenne_twister.h"
#include "game/random_source.h"

namespace veskor {
namespace {

TEST(MersenneTwister, GivesStdMt19937sNumbersOneByOne)
{
    std::mt19937 reference;
    MersenneTwister twister;
    for (int k = 0; k < 5000; ++k)
        ASSERT_EQ(twister.Next(), reference()) << "number " << k;
}

TEST(MersenneTwister, FillsRunsOfAnyLengthAcrossBlockEdgesInOrder)
{
    std::mt19937 reference;
    MersenneTwister twister;
    // Lengths that end inside, exactly at and far past a 624-word block, and a lone Next.
    const std::vector<size_t> runs = {1, 623, 624, 1, 0, 1247, 3, 5000, 624 * 3};
    size_t at = 0;
    for (size_t run : runs) {
        std::vector<double> out(run);
        twister.FillUnit(out.data(), run);
        for (size_t k = 0; k < run; ++k, ++at)
            ASSERT_EQ(out[k], reference() / 4294967296.0) << "number " << at;
        ASSERT_EQ(twister.Next(), reference()) << "after number " << at++;
    }
}

TEST(FixedStateSource, NextAndFillContinueOneSequence)
{
    FixedStateSource a, b;
    std::vector<double> filled(3000);
    b.Fill(filled.data(), 1000);
    for (int k = 0; k < 1000; ++k)
        ASSERT_EQ(a.Next(), filled[k]);
    a.Fill(filled.data(), 2000);
    for (int k = 0; k < 2000; ++k)
        ASSERT_EQ(b.Next(), filled[k]);
}

} // namespace
} // namespace veskor
