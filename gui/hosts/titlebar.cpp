#include "gui/hosts/titlebar.h"

#include "gui/canvas.h"

#include <algorithm>
#include <utility>

namespace {

struct TBarLook {
    TColor Back, Ink, HoverBack, HeldBack;
};

constexpr TBarLook kActive{RGB(60, 60, 60), clWhite, RGB(90, 90, 90), RGB(115, 115, 115)};
constexpr TBarLook kInactive{RGB(235, 235, 235), RGB(140, 140, 140), RGB(215, 215, 215),
                             RGB(195, 195, 195)};
// The close button under the pointer or held turns red in either look.
constexpr TColor kCloseHoverBack = RGB(200, 40, 40);
constexpr TColor kCloseHeldBack = RGB(150, 30, 30);
constexpr int kCaptionLeft = 8;
constexpr int kGlyph = 10; // the buttons' glyphs are 10 x 10

void Outline(TCanvas& c, int left, int top, int size) {
    c.Rectangle(left, top, left + size, top + size);
}

} // namespace

void TTitleBar::Resize(int width, int scale) {
    width_ = std::max(width, 1);
    picture_ = TBitmap(width_, kHeight, clWhite, scale);
    Draw();
}

void TTitleBar::SetActive(bool active) {
    if (active == active_)
        return;
    active_ = active;
    Draw();
}

void TTitleBar::SetPlacement(TPlacement placement) {
    if (placement == placement_)
        return;
    placement_ = placement;
    Draw();
}

TRect TTitleBar::ButtonRect(TBarButton button) const {
    const int fromRight = button == TBarButton::Close      ? 1
                          : button == TBarButton::Maximise ? 2
                          : button == TBarButton::Minimise ? 3
                                                           : 0;
    if (fromRight == 0)
        return {};
    const int right = width_ - (fromRight - 1) * kButtonWidth;
    return {right - kButtonWidth, 0, right, kHeight};
}

TBarButton TTitleBar::ButtonAt(int x, int y) const {
    for (TBarButton b : {TBarButton::Minimise, TBarButton::Maximise, TBarButton::Close})
        if (ButtonRect(b).Contains(x, y))
            return b;
    return TBarButton::None;
}

void TTitleBar::Draw() {
    if (picture_.Empty())
        return;
    const TBarLook& look = active_ ? kActive : kInactive;
    TCanvas c(picture_);
    c.Brush.Color = look.Back;
    c.FillRect({0, 0, width_, kHeight});
    c.Font.Size = 9;
    c.Font.Color = look.Ink;
    c.TextOut(kCaptionLeft, (kHeight - c.TextHeight(caption_)) / 2, caption_);
    for (TBarButton b : {TBarButton::Minimise, TBarButton::Maximise, TBarButton::Close})
        DrawButton(b);
    changed_ = true;
}

void TTitleBar::DrawButton(TBarButton button) {
    const TBarLook& look = active_ ? kActive : kInactive;
    const TRect r = ButtonRect(button);
    TColor back = look.Back;
    TColor ink = look.Ink;
    const bool held = held_ == button && hover_ == button;
    if (button == TBarButton::Close && (held || hover_ == button)) {
        back = held ? kCloseHeldBack : kCloseHoverBack;
        ink = clWhite;
    } else if (held) {
        back = look.HeldBack;
    } else if (hover_ == button) {
        back = look.HoverBack;
    }
    TCanvas c(picture_);
    c.Brush.Color = back;
    c.FillRect(r);
    c.Pen.Color = ink;
    const int left = r.Left + (r.Width() - kGlyph) / 2;
    const int top = (kHeight - kGlyph) / 2;
    switch (button) {
    case TBarButton::Minimise:
        c.Brush.Color = ink;
        c.FillRect({left, top + kGlyph - 2, left + kGlyph, top + kGlyph});
        break;
    case TBarButton::Maximise:
        if (placement_ == TPlacement::Maximised) { // two overlapping windows
            Outline(c, left + 3, top, kGlyph - 3);
            Outline(c, left, top + 3, kGlyph - 3);
        } else {
            Outline(c, left, top, kGlyph);
        }
        break;
    case TBarButton::Close:
        c.Brush.Color = ink;
        for (int i = 0; i < kGlyph; ++i) {
            c.FillRect({left + i, top + i, left + i + 1, top + i + 1});
            c.FillRect({left + kGlyph - 1 - i, top + i, left + kGlyph - i, top + i + 1});
        }
        break;
    case TBarButton::None:
        break;
    }
}

void TTitleBar::Highlight(TBarButton hover, TBarButton held) {
    if (hover == hover_ && held == held_)
        return;
    const TBarButton before[] = {hover_, held_};
    hover_ = hover;
    held_ = held;
    for (TBarButton b : {before[0], before[1], hover, held})
        if (b != TBarButton::None)
            DrawButton(b);
    changed_ = true;
}

void TTitleBar::MouseMove(int x, int y) {
    Highlight(ButtonAt(x, y), held_);
}

void TTitleBar::MouseLeave() {
    Highlight(TBarButton::None, held_);
}

TBarAction TTitleBar::MouseDown(TMouseButton button, int x, int y, std::uint32_t ms) {
    const TBarButton at = ButtonAt(x, y);
    if (button == TMouseButton::Right && at == TBarButton::None)
        return TBarAction::WindowMenu;
    if (button != TMouseButton::Left)
        return TBarAction::None;
    if (at != TBarButton::None) {
        lastPressOnCaption_ = false;
        Highlight(at, at);
        return TBarAction::None;
    }
    const bool second = lastPressOnCaption_ && ms - lastPressMs_ <= kDoubleClickMs;
    lastPressOnCaption_ = !second;
    lastPressMs_ = ms;
    return second ? TBarAction::ToggleMaximised : TBarAction::Move;
}

TBarAction TTitleBar::MouseUp(TMouseButton button, int x, int y) {
    if (button != TMouseButton::Left || held_ == TBarButton::None)
        return TBarAction::None;
    const TBarButton pressed = held_;
    const TBarButton at = ButtonAt(x, y);
    Highlight(at, TBarButton::None);
    if (at != pressed)
        return TBarAction::None;
    switch (pressed) {
    case TBarButton::Minimise:
        return TBarAction::Minimise;
    case TBarButton::Maximise:
        return TBarAction::ToggleMaximised;
    case TBarButton::Close:
        return TBarAction::Close;
    case TBarButton::None:
        break;
    }
    return TBarAction::None;
}

bool TTitleBar::TakeChanged() {
    return std::exchange(changed_, false);
}
