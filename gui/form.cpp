#include "gui/form.h"

#include "gui/accessibletree.h"
#include "gui/focusmarker.h"
#include "gui/image.h"
#include "gui/screen.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// v in pixels from `origin`, saturated: pointer positions may be any int.
int Offset(int v, int origin) {
    const long long offset = static_cast<long long>(v) - origin;
    return static_cast<int>(std::clamp<long long>(offset, INT_MIN, INT_MAX));
}

// Adds r to `rects`, merged with every rectangle it overlaps, so that no pixel lies in two.
void AddMerged(std::vector<TRect>& rects, TRect r) {
    if (r.IsEmpty())
        return;
    for (auto it = rects.begin(); it != rects.end();) {
        if (Intersect(*it, r).IsEmpty()) {
            ++it;
            continue;
        }
        r = Union(r, *it);
        rects.erase(it);
        it = rects.begin(); // the grown rectangle may now meet an earlier one
    }
    rects.push_back(r);
}

// The bounding box of the pixels of b inside r (within b) that are not `background`.
TRect InkBox(const TBitmap& b, const TRect& r, TColor background) {
    const auto isInk = [background](TColor c) { return c != background; };
    const auto inked = [&](int y) {
        return std::any_of(b.Row(y) + r.Left, b.Row(y) + r.Right, isInk);
    };
    TRect box{r.Right, r.Top, r.Left, r.Bottom};
    while (box.Top < box.Bottom && !inked(box.Top))
        ++box.Top;
    while (box.Bottom > box.Top && !inked(box.Bottom - 1))
        --box.Bottom;
    // Each row only needs searching outside the columns already known to be inked.
    for (int y = box.Top; y < box.Bottom; ++y) {
        const TColor* row = b.Row(y);
        box.Left = static_cast<int>(std::find_if(row + r.Left, row + box.Left, isInk) - row);
        const TColor* last = std::find_if(std::reverse_iterator(row + r.Right),
                                          std::reverse_iterator(row + box.Right), isInk)
                                 .base();
        box.Right = static_cast<int>(last - row);
    }
    return box.IsEmpty() ? TRect{} : box;
}

} // namespace

TForm::TForm(int clientWidth, int clientHeight)
    : clientWidth_(clientWidth), clientHeight_(clientHeight),
      client_(clientWidth, clientHeight, clWhite, ScreenScale()) {}

void TForm::Create() {
    if (OnCreate)
        OnCreate();
}

void TForm::Show() {
    if (OnShow)
        OnShow();
}

TImage* TForm::ControlAt(int x, int y) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().Contains(x, y))
            return *it;
    return nullptr;
}

void TForm::MouseMove(int x, int y) {
    if (!buttonDown_ && !ClientRect().Contains(x, y))
        return;
    TImage* target = buttonDown_ ? tracking_ : ControlAt(x, y);
    if (!target) {
        if (OnMouseMove)
            OnMouseMove(x, y);
        return;
    }
    TRect b = target->BoundsRect();
    if (target->OnMouseMove)
        target->OnMouseMove(Offset(x, b.Left), Offset(y, b.Top));
}

void TForm::MouseDown(int x, int y) {
    if (buttonDown_ || !ClientRect().Contains(x, y))
        return;
    buttonDown_ = true;
    tracking_ = ControlAt(x, y);
}

void TForm::MouseUp(int x, int y) {
    if (!buttonDown_)
        return;
    TImage* captured = tracking_;
    buttonDown_ = false;
    tracking_ = nullptr;
    if (captured && captured->BoundsRect().Contains(x, y) && captured->OnClick)
        captured->OnClick();
}

void TForm::KeyDown(TKey key, TShift shift) {
    if (OnKeyDown)
        OnKeyDown(key, shift);
}

void TForm::ShowFocusMarker(const TRect& r) {
    MarkerChanged(r);
}

void TForm::HideFocusMarker() {
    MarkerChanged(std::nullopt);
}

void TForm::MarkerChanged(const std::optional<TRect>& marker) {
    if (marker == marker_)
        return;
    for (const std::optional<TRect>& r : {marker_, marker})
        if (r)
            markerDamage_.push_back(Scaled(*r, Scale()));
    marker_ = marker;
}

// Where a visible control's picture shows in the client, in device pixels: the picture is
// at the control's top-left corner, clipped to its bounds.
TRect TForm::Shown(const TImage& control) const {
    const TBitmap& picture = control.Picture();
    const TRect b = Scaled(control.BoundsRect(), Scale());
    return Intersect(b, {b.Left, b.Top, b.Left + picture.Width(), b.Top + picture.Height()});
}

// r is in device pixels, as are the pictures.
void TForm::Compose(const TRect& r) {
    for (int y = r.Top; y < r.Bottom; ++y)
        std::fill(client_.Row(y) + r.Left, client_.Row(y) + r.Right, Color);
    for (TImage* control : controls_) {
        if (!control->Visible())
            continue;
        const TBitmap& picture = control->Picture();
        const TRect b = Scaled(control->BoundsRect(), Scale());
        const TRect shown = Intersect(Shown(*control), r);
        for (int y = shown.Top; y < shown.Bottom; ++y) {
            const TColor* src = picture.Row(y - b.Top) + (shown.Left - b.Left);
            std::copy(src, src + shown.Width(), client_.Row(y) + shown.Left);
        }
    }
    if (marker_)
        DrawFocusMarker(client_, *marker_, r);
}

// Composes r, in device pixels, and returns the bounding box of the pixels that changed
// there. The client bitmap holds what the window shows, so what r held before is kept
// aside and compared with what it holds now, row by row, from both ends.
TRect TForm::ComposeChanged(const TRect& r) {
    const auto width = static_cast<std::size_t>(r.Width());
    // Left uninitialised: every element is written before it is read.
    const std::unique_ptr<TColor[]> before(new TColor[width * r.Height()]);
    for (int y = r.Top; y < r.Bottom; ++y)
        std::copy_n(client_.Row(y) + r.Left, width, before.get() + (y - r.Top) * width);
    Compose(r);
    TRect changed;
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TColor* was = before.get() + (y - r.Top) * width;
        const TColor* now = client_.Row(y) + r.Left;
        if (std::memcmp(now, was, width * sizeof(TColor)) == 0)
            continue; // most rows: a vectorised comparison of the whole row
        const TColor* first = std::mismatch(now, now + width, was).first;
        const auto last =
            std::mismatch(std::reverse_iterator(now + width), std::reverse_iterator(first),
                          std::reverse_iterator(was + width))
                .first.base();
        changed = Union(changed, {r.Left + static_cast<int>(first - now), y,
                                  r.Left + static_cast<int>(last - now), y + 1});
    }
    return changed;
}

std::vector<TRect> TForm::ComposeChanges() {
    std::vector<TRect> changed;
    // Merges overlapping damage so that no pixel is composed or sent twice.
    const auto add = [&](const TRect& r) { AddMerged(changed, Intersect(r, client_.Bounds())); };
    for (TImage* control : controls_)
        add(control->TakeDamage());
    for (const TRect& r : std::exchange(markerDamage_, {}))
        add(r);
    if (!composed_) {
        composed_ = true;
        Compose(client_.Bounds());
        return {client_.Bounds()};
    }
    // Each box lies inside its own rectangle, so the boxes do not overlap either.
    std::vector<TRect> sent;
    for (const TRect& r : changed)
        if (const TRect box = ComposeChanged(r); !box.IsEmpty())
            sent.push_back(box);
    return sent;
}

TFrame TForm::TakeFrame() {
    TFrame frame{ComposeChanges(), std::exchange(closeRequested_, false),
                 std::exchange(copied_, std::nullopt), std::exchange(paste_, std::nullopt)};
    if (!listeners_.empty()) {
        TAccessibleNode now = AccessibleTree();
        for (TAccessibleListener* listener : listeners_)
            TellChanges(*toldTree_, now, *listener);
        toldTree_ = std::move(now);
    }
    return frame;
}

void TForm::DataArrived(const TArrivedData& data) {
    if (OnDataArrived)
        OnDataArrived(data);
}

void TForm::SetScale(int scale) {
    if (scale == Scale())
        return;
    client_ = TBitmap(clientWidth_, clientHeight_, Color, scale);
    markerDamage_.clear();
    Redraw();
}

void TForm::Redraw() {
    for (TImage* control : controls_)
        control->ClearPicture();
    if (OnRedraw)
        OnRedraw();
    composed_ = false;
}

void TForm::FocusItem(const TImage& control, int item) {
    const auto it = std::find(controls_.begin(), controls_.end(), &control);
    focus_ = {static_cast<int>(it - controls_.begin()), item};
}

void TForm::Describe() {
    if (OnDescribe)
        OnDescribe();
}

TAccessibleNode TForm::AccessibleTree() {
    Describe();
    return BuildAccessibleTree(*this, controls_);
}

void TForm::DoAction(TNodeId node) {
    if (node.Control < 0 || node.Control >= static_cast<int>(controls_.size()))
        return;
    TImage& control = *controls_[static_cast<std::size_t>(node.Control)];
    Describe();
    if (!control.Accessibility.InTree || !control.Visible())
        return;
    if (node.Item < 0) {
        if (control.Accessibility.Clickable && control.OnClick)
            control.OnClick();
    } else if (node.Item < static_cast<int>(control.Accessibility.Items.size()) &&
               control.OnItemAction) {
        control.OnItemAction(node.Item);
    }
}

void TForm::AddListener(TAccessibleListener& listener) {
    if (listeners_.empty())
        toldTree_ = AccessibleTree();
    listeners_.push_back(&listener);
}

void TForm::RemoveListener(TAccessibleListener& listener) {
    std::erase(listeners_, &listener);
    if (listeners_.empty())
        toldTree_.reset();
}

std::vector<TRect> TForm::InkWithin(const TRect& r) const {
    const TRect within = Intersect(r, client_.Bounds());
    std::vector<TRect> inked;
    for (const TImage* control : controls_)
        if (control->Visible())
            AddMerged(inked, InkBox(client_, Intersect(Shown(*control), within), Color));
    if (marker_)
        AddMerged(inked, InkBox(client_, Intersect(Scaled(*marker_, Scale()), within), Color));
    return inked;
}
