#pragma once
// The bridge on the accessibility bus: it connects, serves the application and the form's
// tree (objects.h), embeds the application with the registry, tells the readers what
// changes in the tree, and offers every key press and release to the registry before the
// form acts on it (keyoffers.h). It serves on the program's event loop and never blocks
// it: each wake-up does a bounded amount of work, replies wait in a short queue for the
// bus to take them, and while the bus takes none no more calls are read. The owner
// destroys it to withdraw.
#include "gui/a11y/buspump.h"
#include "gui/a11y/events.h"
#include "gui/a11y/keyoffers.h"
#include "gui/a11y/sdbus.h"
#include "gui/a11y/servedtree.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class TBridge final : public TAccessibleListener {
  public:
    // Connects to the bus at `address`; Connected() says whether that worked. `onLost` is
    // called, from the loop, when the bus hangs up: the owner then destroys the bridge.
    TBridge(TBridgeSite& site, const std::string& address, std::function<void()> onLost);
    ~TBridge() override;
    TBridge(const TBridge&) = delete;
    TBridge& operator=(const TBridge&) = delete;

    bool Connected() const { return pump_ && pump_->Started(); }

    void FocusMoved(TNodeId from, TNodeId to) override;
    void ChildrenChanged(TNodeId parent) override;
    void NameChanged(TNodeId node, const std::string& before, const std::string& after) override;
    void DescriptionChanged(TNodeId node, const std::string& before,
                            const std::string& after) override;
    void StatesChanged(TNodeId node, TStates before, TStates after) override;

  private:
    static int OnEmbedded(sd_bus_message* reply, void* userdata, sd_bus_error* error);
    // What both connections brought, a bounded amount of each.
    void Process();
    bool OfferKey(const TKeyPress& key);
    TRole RoleOf(TNodeId node) const;
    void Send(const atspi::TEvent& event);
    void Lost();

    TBridgeSite& site_;
    std::function<void()> onLost_;
    TBus bus_;
    TKeyOffers keys_;
    TServedTree tree_;
    std::optional<TBusPump> pump_; // once the bridge asked to be embedded
    TSlot embedCall_;
    bool listening_ = false;
    std::map<int, TRole> roles_;       // of the controls in the tree, which never change
    std::map<int, std::size_t> items_; // how many items each list showed when last told
};
