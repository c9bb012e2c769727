#pragma once
// What the program does on the session bus while no assistive technology runs: it reads
// whether one wants the accessibility bus (org.a11y.Status: IsEnabled, ScreenReaderEnabled)
// without starting anything, and watches that setting and the owner of org.a11y.Bus. While
// the setting is on it keeps a TBridge on the accessibility bus; when it turns off, or the
// bus goes away, the bridge withdraws and the program goes on. Without a session bus it
// does nothing at all.
#include "gui/a11y/bridge.h"
#include "gui/a11y/buspump.h"
#include "gui/a11y/sdbus.h"
#include "gui/a11y/site.h"

#include <memory>
#include <optional>

class TStatusWatch final : public TBridgeModule {
  public:
    // Connects to the session bus and asks for the setting; Serve watches for the answers.
    explicit TStatusWatch(TBridgeSite& site);
    ~TStatusWatch() override;
    void Serve() override;
    TStatusWatch(const TStatusWatch&) = delete;
    TStatusWatch& operator=(const TStatusWatch&) = delete;

  private:
    static int OnStatus(sd_bus_message* reply, void* userdata, sd_bus_error* error);
    static int OnStatusChanged(sd_bus_message* signal, void* userdata, sd_bus_error* error);
    static int OnOwnerChanged(sd_bus_message* signal, void* userdata, sd_bus_error* error);
    static int OnAddress(sd_bus_message* reply, void* userdata, sd_bus_error* error);

    void Process();
    void Ended();
    // Asks the launcher of the accessibility bus, without starting it, for the setting.
    void ReadStatus();
    // Reads the setting's properties out of an a{sv}; the others are skipped.
    void ReadFlags(sd_bus_message* properties);
    // Connects or withdraws as the setting now says.
    void Follow();
    // Calls `member` of org.a11y.Bus without starting it; the reply goes to `onReply`.
    bool Call(const char* interface, const char* member, sd_bus_message_handler_t onReply,
              TSlot& slot, const char* property = nullptr);

    TBridgeSite& site_;
    TBus session_;
    std::optional<TBusPump> pump_; // once it serves
    bool enabled_ = false;         // IsEnabled
    bool screenReader_ = false;    // ScreenReaderEnabled
    TSlot statusCall_;
    TSlot addressCall_;
    std::unique_ptr<TBridge> bridge_;
};
