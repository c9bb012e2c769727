#pragma once
// Pointer journeys and what a host must send to show their last step: nothing where the
// step leaves every pixel as it was, else, for each control it redraws, the bounding box
// of the pixels that changed there. The headless window tests, the end-to-end byte count
// and the interaction benchmark play the same journeys.
#include "tests/support/headlesswindow.h"
#include "tests/support/sentbytes.h"

#include <cstddef>
#include <ostream>
#include <vector>

inline void PrintTo(const TRect& r, std::ostream* os) {
    *os << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}

struct TSentPointerEvent {
    enum TKind { Move, Press, Release } kind;
    int x = 0, y = 0; // client pixels; a press or release is where the last move went
};

// The middle of swatch `row` of the chart whose left edge is at `chartLeft`: 71 for the
// first digit, 131 for the multiplier, 162 for the tolerance.
inline TSentPointerEvent Swatch(int chartLeft, int row) {
    return {TSentPointerEvent::Move, chartLeft + 7, 80 + row * 15 + 7};
}

inline TSentPointerEvent Press(TSentPointerEvent at) {
    at.kind = TSentPointerEvent::Press;
    return at;
}
inline TSentPointerEvent Release(TSentPointerEvent at) {
    at.kind = TSentPointerEvent::Release;
    return at;
}

struct TSentJourney {
    const char* name;
    std::vector<TSentPointerEvent> before; // brings the window to where the step starts
    std::vector<TSentPointerEvent> step;
    std::vector<TImage TfmRes::*> redrawn; // the controls whose pixels the step changes
};

inline const std::vector<TSentJourney>& SentJourneys() {
    using E = TSentPointerEvent;
    const E yellow = Swatch(71, 4);
    static const std::vector<TSentJourney> journeys{
        {"BareWindowAfterBareWindow", {{E::Move, 5, 5}}, {{E::Move, 6, 270}}, {}},
        {"ResistorAfterBareWindow", {{E::Move, 5, 5}}, {{E::Move, 44 + 90, 55}}, {}},
        {"SameToleranceRowTwice", {Swatch(162, 8)}, {{E::Move, 162 + 2, 80 + 8 * 15 + 1}}, {}},
        {"LabelOnABlankStrip", {{E::Move, 5, 5}}, {Swatch(162, 8)}, {&TfmRes::Image10}},
        {"LongLabelThenShort", {Swatch(131, 6)}, {Swatch(131, 0)}, {&TfmRes::Image10}},
        {"DigitOverDigit", {Swatch(71, 4)}, {Swatch(71, 9)}, {&TfmRes::Image10}},
        {"LabelThenBareWindow", {Swatch(162, 8)}, {{E::Move, 5, 5}}, {&TfmRes::Image10}},
        {"ClickPaintsTheBand",
         {yellow},
         {Press(yellow), Release(yellow)},
         {&TfmRes::Image1, &TfmRes::Image12}},
        {"ClickTheSameSwatchAgain",
         {yellow, Press(yellow), Release(yellow)},
         {Press(yellow), Release(yellow)},
         {}},
    };
    return journeys;
}

inline void PrintTo(const TSentJourney& j, std::ostream* os) {
    *os << j.name;
}

// Plays the events on the window; the rectangles sent for them, in order.
inline std::vector<TRect> Play(THeadlessWindow& w, const std::vector<TSentPointerEvent>& events) {
    std::vector<TRect> sent;
    for (const TSentPointerEvent& e : events) {
        std::vector<TRect> rects;
        switch (e.kind) {
        case TSentPointerEvent::Move:
            rects = w.Move(e.x, e.y);
            break;
        case TSentPointerEvent::Press:
            rects = w.Press(e.x, e.y);
            break;
        case TSentPointerEvent::Release:
            rects = w.Release(e.x, e.y);
            break;
        }
        sent.insert(sent.end(), rects.begin(), rects.end());
    }
    return sent;
}
