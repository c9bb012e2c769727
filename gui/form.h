#pragma once
#include "gui/accessible.h"
#include "gui/bitmap.h"
#include "gui/color.h"
#include "gui/host.h"
#include "gui/keys.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TImage;

// A top-level window's client area with its picture controls. It routes pointer input to
// them and keys to its own handler, composes them into one client bitmap with the focus
// marker on top and reports which rectangles of it differ from before, so that a host
// only re-sends those. Runs without any display.
// Positions, sizes and pointer input are in logical pixels; the client bitmap and the
// changed rectangles are in device pixels, at the form's scale: the screen's when the form
// was made, until SetScale changes it.
class TForm {
  public:
    TForm(int clientWidth, int clientHeight);
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;
    virtual ~TForm() = default;

    std::string Caption;
    // What the window says of itself to readers besides its caption (OnDescribe keeps it).
    std::string Description;
    int Left = 0; // requested position of the outer frame on the screen
    int Top = 0;
    TColor Color = clWhite;

    std::function<void()> OnCreate;
    std::function<void()> OnShow;
    // Fired for moves over client area that no visible control covers, in client pixels.
    std::function<void(int x, int y)> OnMouseMove;
    // Fired for every key pressed while the window has the keyboard focus.
    std::function<void(TKey key, TShift shift)> OnKeyDown;
    // Offered every key press, when set, before the form acts on it (a screen reader's
    // bridge sets it); true: the key is consumed, and the host does not deliver it.
    std::function<bool(const TKeyPress& press)> KeyFilter;
    // Fired by Redraw, with every control's picture emptied: draws every picture again, at
    // the form's scale, from the program's state, so that the window looks as if the
    // program had been drawn at this scale from the start.
    std::function<void()> OnRedraw;
    // Fired before the tree is read (AccessibleTree, and for listeners after each frame):
    // brings every control's Accessibility up to date with the program's state.
    std::function<void()> OnDescribe;
    // The MIME types of data the form takes when it is dropped on the window, most wanted
    // first; a host accepts a drop only in one of them. None: nothing can be dropped.
    std::vector<std::string> DropTypes;
    // Fired for data that arrived in a MIME type it asked for: the clipboard's after Paste,
    // or a drop in one of DropTypes.
    std::function<void(const TArrivedData& data)> OnDataArrived;
    // Set by a host that can tell where the window lies: the client's top-left corner on
    // the screen, in device pixels, as it is now; none when the host cannot tell.
    std::function<std::optional<TPoint>()> ScreenOrigin;
    // Device pixels per unit of the desktop's own coordinates, in which readers are told
    // where things lie: 1 where the desktop counts device pixels (X11); a host whose desktop
    // counts logical pixels of its own, as Wayland compositors do, sets its scale.
    int DesktopScale = 1;

    int ClientWidth() const { return clientWidth_; }
    int ClientHeight() const { return clientHeight_; }
    // Device pixels per logical pixel along each axis.
    int Scale() const { return client_.Scale(); }

    void Create(); // fires OnCreate
    void Show();   // fires OnShow

    // Pointer input in client pixels; any coordinates, also outside the client area.
    // A move goes to the topmost visible control under the pointer (one without a handler
    // swallows it), else to the form. A left press captures its target until the release:
    // moves then reach the captured target wherever the pointer is, and a release over a
    // captured control fires its OnClick. Without a capture, moves and presses outside the
    // client area reach nobody (a host may report them while another button is held).
    // A form that answers every move, wherever it goes, overrides MouseMove and calls it.
    virtual void MouseMove(int x, int y);
    void MouseDown(int x, int y);
    void MouseUp(int x, int y);
    void KeyDown(TKey key, TShift shift); // fires OnKeyDown

    // Asks the host to close the window and end the program, as the window manager's
    // close button does.
    void Close() { closeRequested_ = true; }

    // Offers Windows-1252 text to other programs until one of them copies something else.
    void CopyToClipboard(std::string text) { copied_ = std::move(text); }
    // Asks the host for the clipboard's contents in the first of `types` (MIME types, most
    // wanted first) that it offers; they arrive by DataArrived, if at all.
    void Paste(std::vector<std::string> types) { paste_ = std::move(types); }
    // The host delivers data of a MIME type (fires OnDataArrived).
    void DataArrived(const TArrivedData& data);

    // What the host acts on after each input (gui/host.h): the rectangles composed since
    // the last frame (ComposeChanges), a close asked for since then, the last text copied
    // and the last paste asked for since then. Then tells the listeners what changed in
    // the tree.
    TFrame TakeFrame();

    // Device pixels per logical pixel from now on, 1 to kMaxDeviceScale times kMaxZoom
    // (gui/zoom.h): the client bitmap takes the new size and everything is drawn again
    // (Redraw), keeping the program's state. The same scale changes nothing.
    void SetScale(int scale);
    // Empties every control's picture and fires OnRedraw; the next frame reports the
    // whole client as changed.
    void Redraw();

    // Whether the desktop has made the window the active one; the host says so.
    void SetActive(bool active) { active_ = active; }
    bool Active() const { return active_; }

    // The keyboard focus, as readers see it: on item `item` of a list control (-1: on the
    // list itself, on none of its items), or on the window itself while no control shows
    // it. A focus on a node that is not in the tree or not showing is on the window.
    void FocusItem(const TImage& control, int item);
    void FocusWindow() { focus_ = {}; }
    TNodeId Focus() const { return focus_; }

    // The form as a tree: the window, its controls in the tree and their items, as their
    // Accessibility says now (OnDescribe runs first).
    TAccessibleNode AccessibleTree();
    // Runs the action of a node as the tree shows it now (OnDescribe runs first): a
    // clickable control's OnClick, a list item's OnItemAction with its index. A node
    // without an action, one not in the tree and any node of a hidden control are ignored.
    void DoAction(TNodeId node);
    // After each frame the listeners are told what changed in the tree since the last frame
    // (since attaching, for the first frame after the first of them was attached); the form
    // does not own them, and no work is done for the tree while none is attached.
    void AddListener(TAccessibleListener& listener);
    void RemoveListener(TAccessibleListener& listener);

    // The dotted focus marker, in client pixels, drawn over the controls when the window
    // is composed; it never touches a control's picture.
    void ShowFocusMarker(const TRect& r);
    void HideFocusMarker();

    // Composes everything drawn on since the last call into Client() and returns, in
    // device pixels, the rectangles whose pixels now differ from before (inside the client
    // area, not overlapping): for each region drawn on, the bounding box of its changed
    // pixels; none where the drawing left every pixel as it was. A host that shows
    // Client() and sends these keeps the window equal to it. The first call returns the
    // whole client area, as the window shows nothing yet.
    std::vector<TRect> ComposeChanges();
    const TBitmap& Client() const { return client_; }
    // The parts of r, in device pixels, where Client() holds anything but Color, as
    // rectangles that do not overlap: all that a host has to send to a window that shows
    // Color throughout r. Only the visible controls and the focus marker can put anything
    // else there, so only their rectangles are searched. Holds once ComposeChanges has run
    // after the last drawing.
    std::vector<TRect> InkWithin(const TRect& r) const;

  private:
    friend class TImage;
    void Describe();
    void Add(TImage& control) { controls_.push_back(&control); }
    TImage* ControlAt(int x, int y) const;
    TRect ClientRect() const { return {0, 0, clientWidth_, clientHeight_}; }
    TRect Shown(const TImage& control) const;
    void Compose(const TRect& r);
    TRect ComposeChanged(const TRect& r);
    void MarkerChanged(const std::optional<TRect>& marker);

    int clientWidth_;
    int clientHeight_;
    TBitmap client_;
    std::vector<TImage*> controls_; // in creation order: the last one is on top
    bool active_ = false;
    TNodeId focus_;
    std::vector<TAccessibleListener*> listeners_;
    std::optional<TAccessibleNode> toldTree_; // the tree as the listeners last heard it
    bool composed_ = false;
    bool buttonDown_ = false;
    TImage* tracking_ = nullptr; // the captured control while the button is down; null: the form
    std::optional<TRect> marker_;
    std::vector<TRect> markerDamage_; // where the marker was or is, since the last compose
    bool closeRequested_ = false;
    std::optional<std::string> copied_;
    std::optional<std::vector<std::string>> paste_;
};
