// Random sources for tests: a scripted sequence, and a counter of draws.
#pragma once

#include <cstddef>
#include <vector>

#include "game/random_source.h"

namespace veskor::testing {

// Gives the listed numbers in turn, then starts over.
class ScriptedSource final : public RandomSource {
public:
    explicit ScriptedSource(std::vector<double> values) : values_(std::move(values)) {}
    double Next() override
    {
        ++draws;
        return values_[(draws - 1) % values_.size()];
    }
    size_t draws = 0;

private:
    std::vector<double> values_;
};

} // namespace veskor::testing
