// How long one step (handled and repainted) and drawing every trap of a full field take.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdlib>

#include "media/form2.h"
#include "store/data_folder.h"
#include "ui/main/field_box.h"
#include "ui/main/form1.h"
#include "ui/main/key_codes.h"

namespace veskor {
namespace {

void BM_Step(benchmark::State& state)
{
    Form2 form2(CurrentDataFolder());
    Form1 form(form2);
    form.show();
    form.field.SweepTraps();
    int k = 0;
    for (auto _ : state) {
        form.pole_KeyDown(k++ % 2 ? kKeyLeft : kKeyRight, 0);
        form.pole->repaint(); // the step's picture, painted now rather than later
    }
}
BENCHMARK(BM_Step)->Unit(benchmark::kMicrosecond);

void BM_RevealFullField(benchmark::State& state)
{
    Form2 form2(CurrentDataFolder());
    Form1 form(form2);
    form.show();
    form.field.trapcount = 100000;
    form.field.ScatterTraps(*std::make_unique<FixedStateSource>()); // all 870 cells
    for (auto _ : state) {
        form.pole->ClearDrawing();
        form.RevealTraps();
        form.pole->repaint();
    }
}
BENCHMARK(BM_RevealFullField)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace veskor

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
