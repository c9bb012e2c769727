#include "gui/image.h"

#include "gui/form.h"

TImage::TImage(TForm& parent, int left, int top, int width, int height)
    : parent_(parent), bounds_{left, top, left + width, top + height} {
    parent.Add(*this);
}

TRect TImage::DeviceBounds() const {
    return Scaled(bounds_, parent_.Scale());
}

void TImage::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    visible_ = visible;
    if (visible)
        ToDeviceScale();
    damage_ = Union(damage_, DeviceBounds());
}

void TImage::SetPicture(const TBitmap& picture) {
    if (visible_ && picture.Scale() != parent_.Scale())
        picture_ = picture.Enlarged(parent_.Scale() / picture.Scale());
    else
        picture_ = picture;
    canvas_.TakeDamage();
    damage_ = Union(damage_, DeviceBounds());
}

void TImage::ToDeviceScale() {
    if (!picture_.Empty() && picture_.Scale() != parent_.Scale())
        picture_ = picture_.Enlarged(parent_.Scale() / picture_.Scale());
}

TCanvas& TImage::Canvas() {
    if (picture_.Empty()) {
        picture_ = TBitmap(bounds_.Width(), bounds_.Height(), clWhite, parent_.Scale());
        damage_ = Union(damage_, DeviceBounds());
    }
    ToDeviceScale();
    return canvas_;
}

void TImage::ClearPicture() {
    picture_ = TBitmap();
    canvas_.TakeDamage();
    damage_ = Union(damage_, DeviceBounds());
}

TRect TImage::TakeDamage() {
    const TRect b = DeviceBounds();
    TRect drawn = canvas_.TakeDamage();
    drawn = {drawn.Left + b.Left, drawn.Top + b.Top, drawn.Right + b.Left, drawn.Bottom + b.Top};
    TRect changed = Union(damage_, Intersect(drawn, b));
    damage_ = {};
    return changed;
}
