/*
 * Ties the connection, window and seat together for one run of the main form. Open makes the
 * connection, which the host keeps, while Run builds the rest on its stack and hands control to
 * RunHostCore until the program ends. Copy and paste requests go from the window to the seat
 * through two callbacks.
 */
#include "gui/wayland/host.h"

#include "gui/application.h"
#include "gui/form.h"
#include "gui/hostcore.h"
#include "gui/programname.h"
#include "gui/wayland/connection.h"
#include "gui/wayland/seat.h"
#include "gui/wayland/window.h"

#include <csignal>
#include <cstdio>

namespace {

class TWaylandHost final : public THost {
  public:
    // The connection is tried once. A failed one is kept, so that Error can explain it and a
    // further call gives the same answer.
    bool Open() override {
        if (!connection_)
            connection_ = std::make_unique<TWaylandConnection>();
        return connection_->Display() != nullptr;
    }

    // Valid only after Open, which creates the connection.
    const std::string& Error() const override { return connection_->Error(); }

    int DeviceScale() const override {
        return connection_ && connection_->Display() ? connection_->Outputs().Scale({}) : 1;
    }

    int Run(TApplication& application, TForm& form) override {
        if (!Open()) {
            std::fprintf(stderr, "%s: %s\n", ProgramName, connection_->Error().c_str());
            return 1;
        }
        // A clipboard reader that closes its pipe early must not end the program.
        std::signal(SIGPIPE, SIG_IGN);
        TEventLoop& loop = application.Loop;
        // Each object refers to those above it, so this order must stay: destruction runs in
        // reverse, with the seat first.
        THostCore core(loop, form);
        TWaylandWindow window(*connection_, form, core, loop);
        TWaylandSeat seat(*connection_, window, loop);
        window.OnCopy = [&seat](const std::string& text, std::uint32_t serial) {
            seat.Offer(text, serial);
        };
        window.OnPaste = [&seat](const std::vector<std::string>& types) { seat.Paste(types); };
        const int status = RunHostCore(application, core, window);
        // Requests sit in libwayland's buffer until flushed, so those still pending after a normal
        // end are sent here.
        if (status == 0)
            wl_display_flush(connection_->Display());
        return status;
    }

  private:
    std::unique_ptr<TWaylandConnection> connection_;
};

} // namespace

THost* MakeWaylandHost() {
    return new TWaylandHost();
}
