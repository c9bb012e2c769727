#include "gui/wayland/host.h"

#include "gui/application.h"
#include "gui/form.h"
#include "gui/programname.h"
#include "gui/wayland/connection.h"
#include "gui/wayland/seat.h"
#include "gui/wayland/window.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

class TWaylandHost final : public THost {
  public:
    bool Open() override {
        if (!connection_)
            connection_ = std::make_unique<TWaylandConnection>();
        return connection_->Display() != nullptr;
    }

    const std::string& Error() const override { return connection_->Error(); }

    int DeviceScale() const override {
        return connection_ && connection_->Display() ? connection_->Outputs().Scale() : 1;
    }

    int Run(TApplication& application, TForm& form) override {
        if (!Open()) {
            std::fprintf(stderr, "%s: %s\n", ProgramName, connection_->Error().c_str());
            return 1;
        }
        // A clipboard reader that closes its pipe early must not end the program.
        std::signal(SIGPIPE, SIG_IGN);
        TEventLoop& loop = application.Loop;
        wl_display* d = connection_->Display();
        TWaylandWindow window(*connection_, form, loop);
        TWaylandSeat seat(*connection_, window, loop);
        window.OnCopy = [&seat](const std::string& text, std::uint32_t serial) {
            seat.Offer(text, serial);
        };
        const auto lost = [&loop] {
            std::fprintf(stderr, "%s: lost the connection to the Wayland compositor\n",
                         ProgramName);
            loop.Quit(1);
        };
        const int fd = wl_display_get_fd(d);
        loop.Watch(fd, [d, &lost] {
            if (wl_display_dispatch(d) < 0)
                lost();
        });
        // Before each wait: every event already read is handled and every request sent;
        // once the first frame has gone out, the window shows.
        std::function<void()> onShown = application.OnShown;
        const int status = loop.Run(
            [d, &lost, &window, &onShown] {
                if (wl_display_dispatch_pending(d) < 0 ||
                    (wl_display_flush(d) < 0 && errno != EAGAIN))
                    lost();
                if (onShown && window.Presented())
                    std::exchange(onShown, nullptr)();
            },
            [&window] { window.Act(); });
        loop.Unwatch(fd);
        if (status == 0)
            wl_display_flush(d);
        return status;
    }

  private:
    std::unique_ptr<TWaylandConnection> connection_;
};

} // namespace

THost* MakeWaylandHost() {
    return new TWaylandHost();
}
