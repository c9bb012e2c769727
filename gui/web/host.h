#pragma once
#include "gui/accessible.h"
#include "gui/host.h"

#include <cstdint>
#include <optional>
#include <vector>

// The page's address as a command line: one parameter for a query ("?anything"), else none.
int PageParamCount();

// The browser as a host: the form's pixels on the page's canvas, the page's pointer, keys
// and scale delivered to the form (gui/web/page/page.js), its tree mirrored as elements.
// Run shows the first frame and returns: from then on the page's events drive the form.
class TWebHost final : public THost {
  public:
    bool Open() override;
    const std::string& Error() const override { return error_; }
    int DeviceScale() const override { return scale_; }
    int Run(TApplication& application, TForm& form) override;

    // The inputs the page delivers, each followed by one frame: pointer moves, presses and
    // releases in the canvas's device pixels; a key as its key symbol with the modifier
    // mask of gui/hosts/keystroke.h, true when the form has a use for it; a new scale; a
    // reader's action on a node; the page gaining or losing the focus.
    void PointerMove(int x, int y);
    void PointerDown(int x, int y);
    void PointerUp(int x, int y);
    bool Key(std::uint32_t keysym, unsigned modifiers);
    void SetScale(int scale);
    void Action(TNodeId node);
    void SetActive(bool active);

  private:
    void Present();
    int Logical(int device) const;

    std::string error_;
    int scale_ = 1;
    TApplication* application_ = nullptr;
    TForm* form_ = nullptr;
    std::vector<std::uint8_t> rgba_; // the client as the canvas takes it
    std::optional<TAccessibleNode> toldTree_;
};
