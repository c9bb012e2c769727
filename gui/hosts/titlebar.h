#pragma once
#include "gui/bitmap.h"

#include <cstdint>
#include <string>
#include <utility>

// What a press or release on the title bar asks of the window system.
enum class TBarAction { None, Move, WindowMenu, ToggleMaximised, Minimise, Close };
// The bar's buttons, from left to right.
enum class TBarButton { None, Minimise, Maximise, Close };
// Whether the window fills the screen's work area: the maximise button then restores.
enum class TPlacement { Normal, Maximised };
enum class TMouseButton { Left, Right, Other };

// The title bar that a window draws above its client area where the window system draws
// none: the caption on the left; minimise, maximise (restore, while maximised) and close
// buttons on the right; the look of an active or of an inactive window, and of the button
// under the pointer and of the one held down. Positions are in the bar's logical pixels,
// the picture at the window's scale. A button acts when the left button is released over
// the button it was pressed on; a left press elsewhere moves the window, a second one soon
// after maximises or restores it; a right press opens the window menu.
class TTitleBar {
  public:
    static constexpr int kHeight = 24;         // logical pixels
    static constexpr int kButtonWidth = 32;    // each of the three
    static constexpr int kDoubleClickMs = 400; // the most between two presses of a double click

    explicit TTitleBar(std::string caption) : caption_(std::move(caption)) {}

    // The bar's width in logical pixels and its scale; draws it again.
    void Resize(int width, int scale);
    void SetActive(bool active);
    void SetPlacement(TPlacement placement);

    void MouseMove(int x, int y);
    void MouseLeave();
    // `ms` is the press's time stamp in milliseconds (any origin, wrapping around).
    TBarAction MouseDown(TMouseButton button, int x, int y, std::uint32_t ms);
    TBarAction MouseUp(TMouseButton button, int x, int y);

    TBarButton ButtonAt(int x, int y) const;
    int Width() const { return width_; }
    const TBitmap& Picture() const { return picture_; }
    // Whether the picture changed since the last call.
    bool TakeChanged();

  private:
    void Draw();
    void DrawButton(TBarButton button);
    void Highlight(TBarButton hover, TBarButton held);
    TRect ButtonRect(TBarButton button) const;

    std::string caption_;
    int width_ = 0;
    TBitmap picture_;
    bool active_ = false;
    TPlacement placement_ = TPlacement::Normal;
    TBarButton hover_ = TBarButton::None;
    TBarButton held_ = TBarButton::None;
    bool lastPressOnCaption_ = false;
    std::uint32_t lastPressMs_ = 0;
    bool changed_ = false;
};
