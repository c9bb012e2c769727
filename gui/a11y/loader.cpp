#include "gui/a11y/loader.h"

#include "gui/application.h"
#include "gui/form.h"
#include "module/loader.h"

#include <pthread.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <utility>

namespace {

class TFormSite final : public TBridgeSite {
  public:
    TFormSite(TApplication& application, TForm& form) : application_(application), form_(form) {}

    void Watch(int fd, std::function<void()> onReady, TReady ready) override {
        application_.Loop.Watch(fd, std::move(onReady), ready);
    }
    void Unwatch(int fd) override { application_.Loop.Unwatch(fd); }
    std::string Title() const override { return application_.Title; }
    TAccessibleNode Tree() override { return form_.AccessibleTree(); }
    void DoAction(TNodeId node) override { form_.DoAction(node); }
    int Scale() const override { return std::max(form_.Scale() / form_.DesktopScale, 1); }
    std::optional<TPoint> ScreenOrigin() const override {
        return form_.ScreenOrigin ? form_.ScreenOrigin() : std::nullopt;
    }
    void AddListener(TAccessibleListener& listener) override { form_.AddListener(listener); }
    void RemoveListener(TAccessibleListener& listener) override { form_.RemoveListener(listener); }
    void SetKeyFilter(std::function<bool(const TKeyPress&)> filter) override {
        form_.KeyFilter = std::move(filter);
    }

  private:
    TApplication& application_;
    TForm& form_;
};

// How long after the first frame the loading starts: more than a small machine takes to
// draw and read it, less than anyone notices.
constexpr std::chrono::milliseconds kSettle{100};

// Whether the environment names a session bus, as D-Bus finds it: its address, or the bus
// socket in the user's runtime folder. Without one no reader can be served.
bool HasSessionBus() {
    if (std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return runtime && access((std::string(runtime) + "/bus").c_str(), F_OK) == 0;
}

} // namespace

TBridgeLoader::TBridgeLoader(TApplication& application, TForm& form)
    : application_(application), site_(std::make_unique<TFormSite>(application, form)) {}

// The module stays loaded: the bridge is gone, but the D-Bus library may keep threads or
// handlers of its own that unloading would pull from under them.
TBridgeLoader::~TBridgeLoader() {
    if (loading_.joinable())
        loading_.join();
    bridge_.reset();
    for (const int fd : {waitFd_, loadedFd_})
        if (fd >= 0) {
            application_.Loop.Unwatch(fd);
            close(fd);
        }
}

void TBridgeLoader::Load() {
    if (waitFd_ >= 0 || !HasSessionBus() ||
        (waitFd_ = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC)) < 0)
        return;
    const itimerspec once{{}, {0, std::chrono::nanoseconds(kSettle).count()}};
    timerfd_settime(waitFd_, 0, &once, nullptr);
    application_.Loop.Watch(waitFd_, [this] { StartLoading(); });
}

void TBridgeLoader::StartLoading() {
    application_.Loop.Unwatch(waitFd_);
    if ((loadedFd_ = eventfd(0, EFD_CLOEXEC)) < 0)
        return;
    application_.Loop.Watch(loadedFd_, [this] { Serve(); });
    loading_ = std::jthread([this] {
        const sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
        std::string error; // without the module no reader is served, and nothing is said
        if (const auto start = LoadModuleFunction<std::remove_pointer_t<TStartBridge>>(
                OHMERLY_A11Y_MODULE, kStartBridgeSymbol, error))
            bridge_.reset(start(*site_));
        eventfd_write(loadedFd_, 1);
    });
}

void TBridgeLoader::Serve() {
    application_.Loop.Unwatch(loadedFd_);
    loading_.join();
    if (bridge_)
        bridge_->Serve();
}
