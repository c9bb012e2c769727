#pragma once
#include "gui/host.h"
#include "gui/hosts/keystroke.h"
#include "gui/hosts/titlebar.h"
#include "gui/wayland/connection.h"
#include "gui/wayland/deadline.h"
#include "gui/wayland/shmbuffers.h"
#include "gui/wayland/toplevel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class TEventLoop;
class TForm;
class THostCore;

enum class TWaylandPress { Down, Up };

// The form's top-level window: a surface with the toplevel role, our own title bar above
// the client area where the compositor draws none, the picture in shared-memory buffers.
// Every input the seat hears reaches the form (or the bar) through it; the host core takes
// the frames (gui/hostcore.h). What it presents is paced by the compositor's frame
// callbacks: what changes meanwhile is sent with the next one.
class TWaylandWindow final : public THostWindow {
  public:
    TWaylandWindow(TWaylandConnection& connection, TForm& form, THostCore& core, TEventLoop& loop);
    ~TWaylandWindow() override;
    TWaylandWindow(const TWaylandWindow&) = delete;
    TWaylandWindow& operator=(const TWaylandWindow&) = delete;

    wl_surface* Surface() const { return surface_; }
    // The largest scale of the outputs the surface is on (before it is on any, of all).
    int Scale() const { return scale_; }
    // Called after Scale() changed.
    std::function<void()> OnScale;

    // The pointer, in the surface's logical coordinates. A position is held until the
    // events already read are dispatched, or until any other event comes first: the moves
    // queued behind one another reach the form as one, so that however fast the compositor
    // sends them the window keeps up, and everything else keeps its order and position.
    void PointerMotion(double x, double y);
    void PointerButton(std::uint32_t serial, TMouseButton button, TWaylandPress press,
                       std::uint32_t ms);
    void PointerLeave();
    void Key(const TKeyStroke& stroke, std::uint32_t serial);
    // Offers a press to the form's KeyFilter first; true when a reader kept it.
    bool KeptByReader(const TKeyPress& press);

    // The events already read are dispatched; a lost connection ends the loop with 1.
    void HandlePending() override;
    bool Flush() override;
    // Whether a frame has been committed.
    bool Shown() const override { return presented_; }
    // The changed rectangles, and the title bar's, are sent with the next frame callback.
    void Present(std::span<const TRect> changed) override;
    // Through OnCopy, with the serial of the last key.
    void Offer(const std::string& text) override;
    std::function<void(const std::string& text, std::uint32_t serial)> OnCopy;
    // Through OnPaste.
    void Paste(const std::vector<std::string>& types) override;
    std::function<void(const std::vector<std::string>& types)> OnPaste;
    // What a paste or a drop brought reaches the form through the core.
    void DataArrived(const TArrivedData& data);
    const std::vector<std::string>& DropTypes() const;

  private:
    void Read();
    void DeliverMotion();
    void Configure(const TWaylandConfigure& c);
    void ScaleChanged();
    void Layout();
    void Commit();
    void Lost();
    void DoBarAction(TBarAction action, std::uint32_t serial);
    int BarHeight() const { return bar_ ? TTitleBar::kHeight : 0; }
    // The form's client in the surface's logical pixels: its logical size times its zoom.
    int FormWidth() const;
    int FormHeight() const;
    void SetMinimumSize();
    void DamageAll();

    static const wl_surface_listener kSurfaceListener;
    static const wl_callback_listener kFrameListener;

    TWaylandConnection& connection_;
    TForm& form_;
    THostCore& core_;
    TEventLoop& loop_;
    wl_surface* surface_;
    std::unique_ptr<TWaylandToplevel> toplevel_;
    std::optional<TWaylandDeadline> firstConfigure_; // until the compositor configures
    std::optional<TTitleBar> bar_;                   // while the window draws its own
    std::string caption_;
    std::unique_ptr<TWaylandShmBuffers> buffers_;
    wl_callback* frameCallback_ = nullptr;
    std::vector<TRect> damage_;       // device pixels of the window not yet sent
    std::vector<wl_output*> outputs_; // those the surface is on
    int scale_ = 1;                   // the largest of theirs: the one the window is drawn at
    int width_ = 0, height_ = 0;      // logical
    int clientWidth_ = 0, clientHeight_ = 0; // device size of the client laid out
    int formWidth_ = 0, formHeight_ = 0;     // FormWidth and FormHeight as last asked
    TWaylandConfigure configured_;
    bool shown_ = false;     // configured at least once
    bool presented_ = false; // a frame committed
    double x_ = 0, y_ = 0;   // the pointer, logical
    bool moved_ = false;     // x_ and y_ not yet delivered
    bool formHeld_ = false;  // the left button went down over the client area
    std::uint32_t keySerial_ = 0;
};
