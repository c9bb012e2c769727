// A journey through a fresh main window: moves, left presses and releases at any
// coordinates, inside the window or far outside it, and keys among them. After the start
// and after every event the window must still be consistent (see TWindowChecks).
//
// Input: the first byte's lowest bit is the number of command-line parameters (0 draws the
// banner); the rest is a TJourney.
#include "fuzz/journey.h"
#include "fuzz/windowchecks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <variant>

namespace {

// Follows where the window sends the pointer's moves: to the chart under the pointer, or,
// while the button is held, to the chart the press captured; only charts take the hover
// index, y div 15 in the chart's own pixels. A press outside the client area holds nothing.
class TChartTracker {
  public:
    explicit TChartTracker(const TfmRes& fm)
        : controls_{&fm.Image1,  &fm.Image2,  &fm.Image3,  &fm.Image4,  &fm.Image5,  &fm.Image6,
                    &fm.Image7,  &fm.Image8,  &fm.Image9,  &fm.Image10, &fm.Image11, &fm.Image12,
                    &fm.Image13, &fm.Image14, &fm.Image15, &fm.Image16, &fm.Image17, &fm.Image18},
          charts_{&fm.Image2, &fm.Image3, &fm.Image4, &fm.Image5, &fm.Image6},
          client_{0, 0, fm.ClientWidth(), fm.ClientHeight()} {}

    void Move(int x, int y) {
        const TImage* chart = down_ ? captured_ : ChartAt(x, y);
        if (!chart)
            return;
        const long long own = static_cast<long long>(y) - chart->BoundsRect().Top;
        hoverIndex_ = static_cast<int>(std::clamp<long long>(own, INT_MIN, INT_MAX)) / 15;
    }
    void Press(int x, int y) {
        if (down_ || !client_.Contains(x, y))
            return;
        down_ = true;
        captured_ = ChartAt(x, y);
    }
    void Release() {
        down_ = false;
        captured_ = nullptr;
    }
    // A key that moved or showed the keyboard focus ran the hover handler on its row.
    void KeyFocusShown(int row) { hoverIndex_ = row; }
    int HoverIndex() const { return hoverIndex_; }

  private:
    // The chart that is the topmost visible control at (x, y), if that is a chart.
    const TImage* ChartAt(int x, int y) const {
        const auto top = std::find_if(controls_.rbegin(), controls_.rend(), [&](const TImage* c) {
            return c->Visible() && c->BoundsRect().Contains(x, y);
        });
        if (top == controls_.rend())
            return nullptr;
        const bool chart = std::find(charts_.begin(), charts_.end(), *top) != charts_.end();
        return chart ? *top : nullptr;
    }

    std::array<const TImage*, 18> controls_; // in creation order: the last is on top
    std::array<const TImage*, 5> charts_;
    TRect client_;
    bool down_ = false;
    const TImage* captured_ = nullptr;
    int hoverIndex_ = 0;
};

TWindowChecks& Checks() {
    static TWindowChecks checks;
    return checks;
}

class TJourneyRun {
  public:
    explicit TJourneyRun(int paramCount)
        : fm_(TStartup{paramCount, [](const std::string&) { return false; }, 2026}), pointer_(fm_) {
        fm_.Create();
        fm_.Show();
        Check();
    }

    void Send(const TJourneyEvent& e) {
        if (const auto* key = std::get_if<TKeyEvent>(&e))
            Key(*key);
        else
            Pointer(std::get<TPointerEvent>(e));
    }
    bool Closed() const { return closed_; }

  private:
    void Pointer(const TPointerEvent& e) {
        switch (e.Action) {
        case TPointerAction::Move:
            Move(e.X, e.Y);
            break;
        case TPointerAction::Press:
            Press(e.X, e.Y);
            break;
        case TPointerAction::Release:
            Release(e.X, e.Y);
            break;
        case TPointerAction::Click:
            Move(e.X, e.Y);
            Press(e.X, e.Y);
            Release(e.X, e.Y);
            break;
        }
    }

    void Key(const TKeyEvent& e) {
        fm_.KeyDown(e.Key, e.Shift);
        if (fm_.KeyFocusState == TFocusState::Shown)
            pointer_.KeyFocusShown(fm_.KeyFocus.Row);
        const TFrame frame = Check();
        Checks().CheckKeys(fm_, frame, e.Key, e.Shift);
    }
    void Move(int x, int y) {
        fm_.MouseMove(x, y);
        pointer_.Move(x, y);
        Check();
    }
    void Press(int x, int y) {
        fm_.MouseDown(x, y);
        pointer_.Press(x, y);
        Check();
    }
    void Release(int x, int y) {
        fm_.MouseUp(x, y);
        pointer_.Release();
        Check();
    }
    TFrame Check() {
        TFrame frame = fm_.TakeFrame();
        Checks().Check(fm_, pointer_.HoverIndex(), frame.Changed);
        TWindowChecks::CheckSent(fm_, frame.Changed, screen_);
        closed_ = closed_ || frame.Close;
        return frame;
    }

    TfmRes fm_;
    TChartTracker pointer_;
    bool closed_ = false;
    // What a host that sent only the changed rectangles shows; black until the first send.
    TBitmap screen_{fm_.ClientWidth(), fm_.ClientHeight(), clBlack, fm_.Scale()};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    TJourneyRun run(data[0] & 1);
    TJourney journey(data + 1, size - 1);
    // The program ends when the form asks to close; so does the journey.
    while (const auto event = journey.Next()) {
        run.Send(*event);
        if (run.Closed())
            break;
    }
    return 0;
}
