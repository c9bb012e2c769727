#include "gui/x11/host.h"

#include "gui/application.h"
#include "gui/form.h"
#include "gui/programname.h"
#include "gui/x11/connection.h"
#include "gui/x11/startup.h"
#include "gui/x11/toplevel.h"
#include "gui/x11/window.h"

#include <cstdio>

namespace {

// Open connects at once, on the calling thread: the round trips of connecting cost little
// next to loading the libraries and the fonts, so nothing is gained by overlapping them.
class TX11Host final : public THost {
  public:
    bool Open() override {
        if (!display_)
            display_ = std::make_unique<TX11Connection>();
        return display_->Get() != nullptr;
    }

    const std::string& Error() const override { return display_->Error(); }

    int DeviceScale() const override { return display_ ? display_->DeviceScale() : 1; }

    int Run(TApplication& application, TForm& form) override {
        if (!Open()) {
            std::fprintf(stderr, "%s: %s\n", ProgramName, display_->Error().c_str());
            return 1;
        }
        const std::string startupId = TakeStartupId();
        const Window w = MapTopLevel(*display_, application, form, startupId);
        XFlush(display_->Get()); // the server maps the window while the form is composed
        return RunWindow(*display_, w, application, form, startupId);
    }

  private:
    std::unique_ptr<TX11Connection> display_;
};

} // namespace

std::unique_ptr<THost> MakeX11Host() {
    return std::make_unique<TX11Host>();
}
