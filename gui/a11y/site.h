#pragma once
// What the accessibility bridge is given of the program. The bridge is a module of its own,
// loaded only after the window shows (loader.h): only virtual calls and the widget layer's
// plain types cross between the two, so that the module needs none of the program's
// symbols and the program none of the D-Bus library's.
#include "gui/accessible.h"
#include "gui/eventloop.h"
#include "gui/keys.h"

#include <functional>
#include <optional>
#include <string>

class TBridgeSite {
  public:
    virtual ~TBridgeSite() = default;
    // The program's event loop (TEventLoop::Watch, Unwatch); the host takes a frame after
    // every callback, so that what a callback changes shows at once.
    virtual void Watch(int fd, std::function<void()> onReady, TReady ready) = 0;
    virtual void Unwatch(int fd) = 0;
    // The application's title, which names it to the readers.
    virtual std::string Title() const = 0;
    // The form as a tree, as it is now (TForm::AccessibleTree).
    virtual TAccessibleNode Tree() = 0;
    virtual void DoAction(TNodeId node) = 0;
    // Units of the desktop's coordinates per logical pixel of the form's client (its device
    // pixels, on a desktop that counts those, TForm::DesktopScale), and where the client
    // lies on the screen in those units (TForm::ScreenOrigin).
    virtual int Scale() const = 0;
    virtual std::optional<TPoint> ScreenOrigin() const = 0;
    virtual void AddListener(TAccessibleListener& listener) = 0;
    virtual void RemoveListener(TAccessibleListener& listener) = 0;
    // Sets or clears (nullptr) the form's TForm::KeyFilter.
    virtual void SetKeyFilter(std::function<bool(const TKeyPress&)> filter) = 0;
};

// The module's one entry point, found by this name: starts the bridge, on a thread of its
// own that may block and touches nothing of the site; then Serve, on the loop's thread,
// has it serve there until the object is destroyed (before the site is).
class TBridgeModule {
  public:
    virtual ~TBridgeModule() = default;
    virtual void Serve() = 0;
};
using TStartBridge = TBridgeModule* (*)(TBridgeSite& site);
inline constexpr const char* kStartBridgeSymbol = "OhmerlyStartBridge";
