// The game's fixed-state random source.
#include "game/random_source.h"

namespace veskor {

double FixedStateSource::Next()
{
    // 32 random bits over 2^32: exact in a double and never 1.
    return static_cast<double>(engine_()) / 4294967296.0;
}

} // namespace veskor
