#pragma once
#include "gui/accessible.h"
#include "gui/host.h"
#include "gui/hostcore.h"

#include <cstdint>
#include <optional>
#include <vector>

// The page's address as a command line: one parameter for a query ("?anything"), else none.
int PageParamCount();

// The browser as a host: the form's pixels on the page's canvas, the page's pointer, keys
// and scale delivered to the host core (gui/web/page/page.js), the form's tree mirrored as
// elements. The browser calls the page back itself: Run shows the first frame, attaches the
// core and returns, and from then on each of the page's events is one input.
class TWebHost final : public THost, public THostWindow {
  public:
    bool Open() override;
    const std::string& Error() const override { return error_; }
    int DeviceScale() const override { return scale_; }
    int Run(TApplication& application, TForm& form) override;

    // The page's events: the pointer in the canvas's device pixels; a key as its key symbol
    // with the modifier mask of gui/hosts/keystroke.h, true when the program has a use for
    // it; a new scale; a reader's action on a node; the page gaining or losing the focus.
    void PointerMove(int x, int y) { core_->MouseMove(x, y); }
    void PointerDown(int x, int y) { core_->MouseDown(x, y); }
    void PointerUp(int x, int y) { core_->MouseUp(x, y); }
    bool Key(std::uint32_t keysym, unsigned modifiers);
    void SetScale(int scale);
    void Action(TNodeId node);
    void SetActive(bool active) { core_->SetActive(active); }

    // The window's side, as the core drives it: no loop of its own, nothing to flush.
    void HandlePending() override {}
    bool Flush() override { return false; }
    void Present(std::span<const TRect> changed) override;
    void Offer(const std::string& text) override;
    bool Shown() const override { return shown_; }

  private:
    void Put(const TRect& r);
    void Mirror();

    std::string error_;
    int scale_ = 1;
    TForm* form_ = nullptr;
    std::optional<THostCore> core_;
    bool shown_ = false;
    std::vector<std::uint8_t> rgba_; // the client as the canvas takes it
    std::optional<TAccessibleNode> toldTree_;
};
