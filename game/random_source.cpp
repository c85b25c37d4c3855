// The game's fixed-state random source.
#include "game/random_source.h"

namespace veskor {

double FixedStateSource::Next()
{
    double r;
    engine_.FillUnit(&r, 1);
    return r;
}

void FixedStateSource::Fill(double* out, size_t n) { engine_.FillUnit(out, n); }

} // namespace veskor
