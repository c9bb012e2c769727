#pragma once
// The font configuration loaded on a thread of its own while the program starts, with text
// drawn meanwhile from what the configuration is expected to answer.
#include "gui/eventloop.h"
#include "gui/text/fontexpectation.h"

#include <functional>
#include <thread>

class TFontLoad {
  public:
    // Until the configuration has loaded and been checked (WhenLoaded), text and
    // IsFontInstalled answer from `expectation` where it still holds (ExpectFonts); where
    // it does not, the load starts now and text waits for it, as does everything when the
    // load cannot be waited for on the event loop.
    explicit TFontLoad(TFontExpectation expectation);
    // Waits for the load to end.
    ~TFontLoad();
    TFontLoad(const TFontLoad&) = delete;
    TFontLoad& operator=(const TFontLoad&) = delete;

    // Once the configuration has loaded, on the loop's thread, ends the expectation
    // (EndFontExpectation) and, if any answer given differs from the configuration's, runs
    // onDisagree, which draws everything again. A host takes a frame after it, as after
    // every callback of the loop. The loop must not run after this object is gone.
    void WhenLoaded(TEventLoop& loop, std::function<void()> onDisagree);
    // Starts the load if it has not started: meant for when the first frame has been
    // shown, so that the load takes no CPU from it.
    void LoadNow();

  private:
    enum class TPriority { Normal, Lowest };
    void Start(TPriority priority);

    int loaded_ = -1; // an eventfd, readable once the configuration has loaded
    std::jthread thread_;
};
