#pragma once
#include "gui/hosts/keystroke.h"
#include "gui/hosts/titlebar.h"
#include "gui/wayland/connection.h"
#include "gui/wayland/shmbuffers.h"
#include "gui/wayland/toplevel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TEventLoop;
class TForm;

enum class TWaylandPress { Down, Up };

// The form's top-level window: a surface with the toplevel role, our own title bar above
// the client area where the compositor draws none, the picture in shared-memory buffers.
// Every input the seat hears reaches the form (or the bar) through it, and after each one
// it takes the form's frame and acts on it (gui/host.h). Frames are paced by the
// compositor's frame callbacks: what changes meanwhile is sent with the next one.
class TWaylandWindow {
  public:
    TWaylandWindow(TWaylandConnection& connection, TForm& form, TEventLoop& loop);
    ~TWaylandWindow();
    TWaylandWindow(const TWaylandWindow&) = delete;
    TWaylandWindow& operator=(const TWaylandWindow&) = delete;

    wl_surface* Surface() const { return surface_; }
    int Scale() const { return scale_; }

    // The pointer, in the surface's logical coordinates.
    void PointerMotion(double x, double y);
    void PointerButton(std::uint32_t serial, TMouseButton button, TWaylandPress press,
                       std::uint32_t ms);
    void PointerLeave();
    void Key(const TKeyStroke& stroke, std::uint32_t serial);
    // Offers a press to the form's KeyFilter first; true when a reader kept it, and the
    // frame is taken, as what the reader asked meanwhile may have changed it.
    bool KeptByReader(const TKeyPress& press);
    // Whether a frame has been committed: the window shows.
    bool Presented() const { return presented_; }

    // Takes the form's frame and acts on it: sends the changed rectangles, offers a copy
    // through OnCopy with the serial of the last key, and ends the loop on a close.
    void Act();
    std::function<void(const std::string& text, std::uint32_t serial)> OnCopy;

  private:
    void Configure(const TWaylandConfigure& c);
    void ScaleChanged();
    void Layout();
    void Present();
    void DoBarAction(TBarAction action, std::uint32_t serial);
    int BarHeight() const { return bar_ ? TTitleBar::kHeight : 0; }
    void DamageAll();

    static const wl_surface_listener kSurfaceListener;
    static const wl_callback_listener kFrameListener;

    TWaylandConnection& connection_;
    TForm& form_;
    TEventLoop& loop_;
    wl_surface* surface_;
    std::unique_ptr<TWaylandToplevel> toplevel_;
    std::optional<TTitleBar> bar_; // while the window draws its own
    std::string caption_;
    std::unique_ptr<TWaylandShmBuffers> buffers_;
    wl_callback* frameCallback_ = nullptr;
    std::vector<TRect> damage_; // device pixels of the window not yet sent
    int scale_ = 1;
    int width_ = 0, height_ = 0;             // logical
    int clientWidth_ = 0, clientHeight_ = 0; // device size of the client laid out
    TWaylandConfigure configured_;
    bool shown_ = false;     // configured at least once
    bool presented_ = false; // a frame committed
    double x_ = 0, y_ = 0;   // the pointer, logical
    bool formHeld_ = false;  // the left button went down over the client area
    std::uint32_t keySerial_ = 0;
};
