#include "x11host.h"

#include "display.h"
#include "eventloop.h"
#include "form.h"
#include "toplevel.h"

#include <cerrno>
#include <cstdio>
#include <thread>

namespace {

// Connecting costs a few round trips to the server; Open starts them on a thread of their
// own so that they overlap the form's creation (fonts, pictures), and Run joins it. Xlib
// needs no XInitThreads for this: only one thread ever touches the display at a time, the
// connecting thread until the join and the event loop after it, and the join orders every
// access of the one before every access of the other.
class TX11Host final : public THost {
  public:
    ~TX11Host() override { Join(); }

    void Open() override {
        if (connecting_.joinable() || display_)
            return;
        connecting_ = std::thread([this] { display_ = std::make_unique<TDisplay>(); });
    }

    int Run(const TApplication& application, TForm& form) override {
        Open(); // in case nobody did
        Join();
        if (!display_->Get()) {
            std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                         display_->Error().c_str());
            return 1;
        }
        const Window w = MapTopLevel(*display_, application, form);
        XFlush(display_->Get()); // the server maps the window while the form is composed
        form.Update();
        return RunEventLoop(*display_, w, form);
    }

  private:
    void Join() {
        if (connecting_.joinable())
            connecting_.join();
    }

    std::unique_ptr<TDisplay> display_;
    std::thread connecting_;
};

} // namespace

std::unique_ptr<THost> MakeX11Host() {
    return std::make_unique<TX11Host>();
}
