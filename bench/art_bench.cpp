// Drawing the pictures the main window is laid out with, as it does before it is shown:
// every picture together, and each one alone.
#include "art/buttonart.h"
#include "art/chartart.h"
#include "art/iconart.h"
#include "art/namecolumnart.h"
#include "art/picturelist.h"
#include "art/resistorart.h"

#include <benchmark/benchmark.h>

namespace {

// Everything the window and its icon draw: every window picture and the window's icon.
void DrawEveryPicture() {
    for (const TNamedPicture& picture : WindowPictures())
        benchmark::DoNotOptimize(picture.Draw());
    benchmark::DoNotOptimize(DrawIcon(WindowIconSize));
}

// The first call also opens the face and fills the glyph cache, which the window pays once.
void BM_EveryPicture(benchmark::State& state) {
    DrawEveryPicture();
    for (auto _ : state)
        DrawEveryPicture();
}
BENCHMARK(BM_EveryPicture)->Unit(benchmark::kMicrosecond);

void BM_Resistor(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawResistor(TLayout::FiveBand));
}
BENCHMARK(BM_Resistor);

void BM_Chart(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawChart(TChart::Tolerance));
}
BENCHMARK(BM_Chart);

void BM_ColorNames(benchmark::State& state) {
    DrawColorNames();
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawColorNames());
}
BENCHMARK(BM_ColorNames);

void BM_ModeButton(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawModeButton(TLayout::FiveBand, TButtonLook::Coloured));
}
BENCHMARK(BM_ModeButton);

// The window's icons (drawn at every start), and the largest one a desktop installs (drawn
// once, at build time).
void BM_Icon(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(DrawIcon(size));
}
BENCHMARK(BM_Icon)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (int size : WindowIconSizes)
            b->Arg(size);
    })
    ->Arg(IconSizes().back())
    ->Unit(benchmark::kMicrosecond);

} // namespace
