// How long laying the traps and reading the detector take.
#include <benchmark/benchmark.h>

#include "game/random_source.h"
#include "game/trap_field.h"
#include "tests/support/field_places.h"

namespace veskor {
namespace {

void BM_ScatterTraps(benchmark::State& state)
{
    FixedStateSource random;
    TrapField field;
    field.trapcount = static_cast<float>(state.range(0));
    for (auto _ : state) {
        field.SweepTraps();
        field.ScatterTraps(random);
        benchmark::DoNotOptimize(field.trapmap);
    }
}
// 30: level one; 870: as many as there are cells; 16777215: the largest count accepted.
BENCHMARK(BM_ScatterTraps)->Arg(30)->Arg(870)->Arg(16777215)->Unit(benchmark::kMicrosecond);

void BM_ScatterTrapsPastTheBound(benchmark::State& state)
{
    FixedStateSource random;
    TrapField field;
    field.trapcount = 1e30f;
    for (auto _ : state) {
        field.ScatterTraps(random);
        benchmark::DoNotOptimize(field.trapmap);
    }
}
BENCHMARK(BM_ScatterTrapsPastTheBound)->Unit(benchmark::kMillisecond);

void BM_ReadDetector(benchmark::State& state)
{
    FixedStateSource random;
    TrapField field;
    field.trapcount = 300;
    field.ScatterTraps(random);
    // The detector read at the token's start.
    field.tokenx = testing::kStartX;
    field.tokeny = testing::kStartY;
    for (auto _ : state)
        benchmark::DoNotOptimize(field.ReadDetector());
}
BENCHMARK(BM_ReadDetector);

void BM_SweepTraps(benchmark::State& state)
{
    TrapField field;
    for (auto _ : state) {
        field.SweepTraps();
        benchmark::DoNotOptimize(field.trapmap);
    }
}
BENCHMARK(BM_SweepTraps);

} // namespace
} // namespace veskor
