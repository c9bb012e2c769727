// The work of one pointer event or key in the main window, from the event reaching the form to
// its frame taken, the changed rectangles composed and ready for the host, and what the
// host then writes to the X connection for them (bytes_sent, on average an event), by kind
// of event, at device scales 1 and 2; and a change of scale, which draws everything again.
#include "tests/support/screenscale.h"
#include "tests/support/sentbytes.h"
#include "window/fmres.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

// The window without a banner at device scale `scale`, made once for every benchmark.
TfmRes& Window(int scale) {
    static std::map<int, std::unique_ptr<TfmRes>> windows;
    std::unique_ptr<TfmRes>& fm = windows[scale];
    if (!fm) {
        TScreenScale screen(scale);
        fm = std::make_unique<TfmRes>(TStartup{1, [](const std::string&) { return false; }, 2026});
        fm->Create();
        fm->Show();
        fm->TakeFrame();
    }
    return *fm;
}

// The middle of swatch `row` of the chart whose left edge is at `chartLeft`.
std::pair<int, int> Swatch(int chartLeft, int row) {
    return {chartLeft + 7, 80 + row * 15 + 7};
}

// Moves to a and b in turn, every iteration one move.
void Alternate(benchmark::State& state, std::pair<int, int> a, std::pair<int, int> b) {
    TfmRes& fm = Window(static_cast<int>(state.range(0)));
    fm.MouseMove(b.first, b.second);
    fm.TakeFrame();
    std::size_t bytes = 0;
    for (auto _ : state) {
        fm.MouseMove(a.first, a.second);
        bytes += PutImageBytes(fm.TakeFrame().Changed);
        std::swap(a, b);
    }
    state.counters["bytes_sent"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}

// Over the bare window and the resistor: each move clears a strip that is already blank.
void BM_HoverBlankArea(benchmark::State& state) {
    Alternate(state, {5, 5}, {44 + 90, 55});
}
BENCHMARK(BM_HoverBlankArea)->ArgName("scale")->Arg(1)->Arg(2);

// Within one tolerance row: each move clears the strip and writes the same label again.
void BM_HoverRepeatsLabel(benchmark::State& state) {
    auto [x, y] = Swatch(162, 8);
    Alternate(state, {x, y}, {x + 3, y + 4});
}
BENCHMARK(BM_HoverRepeatsLabel)->ArgName("scale")->Arg(1)->Arg(2);

// Between two tolerance rows: each move clears the strip and writes the other label.
void BM_HoverRewritesLabel(benchmark::State& state) {
    Alternate(state, Swatch(162, 8), Swatch(162, 10));
}
BENCHMARK(BM_HoverRewritesLabel)->ArgName("scale")->Arg(1)->Arg(2);

// Clicks two swatches of the first-digit chart in turn: each click fills a band with a
// new colour and redraws the result box. The time includes the move onto the swatch
// (which changes the digit label); bytes_sent counts the press and release alone.
void BM_ClickPaintsBand(benchmark::State& state) {
    TfmRes& fm = Window(static_cast<int>(state.range(0)));
    std::pair<int, int> a = Swatch(71, 4), b = Swatch(71, 5); // Yellow and Green
    std::size_t bytes = 0;
    for (auto _ : state) {
        fm.MouseMove(a.first, a.second);
        fm.TakeFrame();
        fm.MouseDown(a.first, a.second);
        bytes += PutImageBytes(fm.TakeFrame().Changed);
        fm.MouseUp(a.first, a.second);
        bytes += PutImageBytes(fm.TakeFrame().Changed);
        std::swap(a, b);
    }
    state.counters["bytes_sent"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ClickPaintsBand)->ArgName("scale")->Arg(1)->Arg(2);

// Down and Up in turn on the tolerance chart, from Grey: each key moves the focus marker
// one row and writes that row's label or clears the strip.
void BM_KeyMovesFocus(benchmark::State& state) {
    TfmRes& fm = Window(static_cast<int>(state.range(0)));
    const auto [x, y] = Swatch(162, 8);
    fm.MouseMove(x, y);
    fm.KeyDown(TKey::Down, TShift::Plain); // shows the focus where the pointer rests
    fm.TakeFrame();
    std::pair<TKey, TKey> keys{TKey::Down, TKey::Up};
    std::size_t bytes = 0;
    for (auto _ : state) {
        fm.KeyDown(keys.first, TShift::Plain);
        bytes += PutImageBytes(fm.TakeFrame().Changed);
        std::swap(keys.first, keys.second);
    }
    state.counters["bytes_sent"] =
        benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_KeyMovesFocus)->ArgName("scale")->Arg(1)->Arg(2);

// A reader that is told everything and does nothing with it.
struct TQuietReader : TAccessibleListener {
    void ChildrenChanged(TNodeId) override {}
    void NameChanged(TNodeId, const std::string&, const std::string&) override {}
    void DescriptionChanged(TNodeId, const std::string&, const std::string&) override {}
    void StatesChanged(TNodeId, TStates, TStates) override {}
    void FocusMoved(TNodeId, TNodeId) override {}
};

// The controls described and the tree built, as a reader reads it.
void BM_ReadTree(benchmark::State& state) {
    TfmRes& fm = Window(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(fm.AccessibleTree());
}
BENCHMARK(BM_ReadTree);

// Down and Up in turn on the tolerance chart, each key's frame taken, with a reader
// attached (1) or none (0): what a reader adds to every event, the tree read and compared.
void BM_KeyFrameWithReader(benchmark::State& state) {
    TfmRes& fm = Window(1);
    const auto [x, y] = Swatch(162, 8);
    fm.MouseMove(x, y);
    fm.KeyDown(TKey::Down, TShift::Plain);
    fm.TakeFrame();
    TQuietReader reader;
    if (state.range(0) != 0)
        fm.AddListener(reader);
    std::pair<TKey, TKey> keys{TKey::Down, TKey::Up};
    for (auto _ : state) {
        fm.KeyDown(keys.first, TShift::Plain);
        benchmark::DoNotOptimize(fm.TakeFrame());
        std::swap(keys.first, keys.second);
    }
    if (state.range(0) != 0)
        fm.RemoveListener(reader);
}
BENCHMARK(BM_KeyFrameWithReader)->ArgName("reader")->Arg(0)->Arg(1);

// From scale 1 to 2 and back in turn, with a band painted and a label shown: each change
// draws every picture again from the window's state and composes the whole client.
void BM_ScaleChange(benchmark::State& state) {
    TScreenScale screen(1);
    TfmRes fm(TStartup{1, [](const std::string&) { return false; }, 2026});
    fm.Create();
    fm.Show();
    const auto [x, y] = Swatch(71, 4);
    fm.MouseMove(x, y);
    fm.MouseDown(x, y);
    fm.MouseUp(x, y);
    fm.TakeFrame();
    int scale = 1;
    for (auto _ : state) {
        scale = 3 - scale;
        fm.SetScale(scale);
        benchmark::DoNotOptimize(fm.TakeFrame());
    }
}
BENCHMARK(BM_ScaleChange);

} // namespace
