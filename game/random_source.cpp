// The game's fixed-state random source.
#include "game/random_source.h"

namespace veskor {

namespace {
// 32 random bits over 2^32: exact in a double and never 1.
inline double UnitInterval(uint32_t bits) { return static_cast<double>(bits) / 4294967296.0; }
} // namespace

double FixedStateSource::Next() { return UnitInterval(engine_()); }

void FixedStateSource::Fill(double* out, size_t n)
{
    for (size_t k = 0; k < n; ++k)
        out[k] = UnitInterval(engine_());
}

} // namespace veskor
