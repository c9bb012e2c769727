// What a screen reader's listener adds to a click in the main window: the click that paints
// a band (as the interaction benchmark's BM_ClickPaintsBand), with no listener attached and
// with one that hears every change but does nothing with it: the difference is the form's
// own work for readers, reading its tree and comparing it with the last one after each
// frame. What the bridge then sends on the bus is measured whole, on the real window, by
// a11y_bench.py.
#include "window/fmres.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

namespace {

class TDeafListener final : public TAccessibleListener {
  public:
    void FocusMoved(TNodeId, TNodeId) override {}
    void ChildrenChanged(TNodeId) override {}
    void NameChanged(TNodeId, const std::string&, const std::string&) override {}
    void DescriptionChanged(TNodeId, const std::string&, const std::string&) override {}
    void StatesChanged(TNodeId, TStates, TStates) override {}
};

void BM_ClickWithListeners(benchmark::State& state) {
    TfmRes fm(TStartup{1, [](const std::string&) { return false; }, 2026});
    fm.Create();
    fm.Show();
    fm.TakeFrame();
    TDeafListener listener;
    if (state.range(0) > 0)
        fm.AddListener(listener);
    std::pair<int, int> a{78, 147}, b{78, 162}; // Yellow and Green of the first chart
    for (auto _ : state) {
        fm.MouseMove(a.first, a.second);
        fm.TakeFrame();
        fm.MouseDown(a.first, a.second);
        fm.TakeFrame();
        fm.MouseUp(a.first, a.second);
        fm.TakeFrame();
        std::swap(a, b);
    }
    if (state.range(0) > 0)
        fm.RemoveListener(listener);
}
BENCHMARK(BM_ClickWithListeners)->ArgName("listeners")->Arg(0)->Arg(1);

} // namespace
