#pragma once
#include "gui/accessible.h"
#include "gui/bitmap.h"
#include "gui/canvas.h"

#include <functional>

class TForm;

// A picture control: shows its picture unscaled at its top-left corner, clipped to its
// size. Controls never move or resize once created. Position and size are in the form's
// logical pixels; the picture is held at the form's device scale.
class TImage {
  public:
    // Registers the control with its form; controls created later lie on top.
    TImage(TForm& parent, int left, int top, int width, int height);
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    // Fired when the left button, pressed over the control, is released over it.
    std::function<void()> OnClick;
    // Fired with the pointer in the control's own pixels; while the left button is held
    // after a press on the control, also for positions outside it (even negative ones).
    std::function<void(int x, int y)> OnMouseMove;
    // Fired when a reader runs the action of item `item` of Accessibility.Items.
    std::function<void(int item)> OnItemAction;
    // What the control is and shows, for readers (gui/accessible.h).
    TAccessibility Accessibility;

    TRect BoundsRect() const { return bounds_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);

    // The picture at the form's scale; or at scale 1, as it was set, while the control has
    // been hidden since and not drawn on.
    const TBitmap& Picture() const { return picture_; }
    // The control's bitmap becomes an independent copy of `picture`, which is drawn at
    // scale 1 or at the form's scale; one at scale 1 is enlarged to the form's once the
    // control is visible or drawn on, so that a hidden one that is only copied from never is.
    void SetPicture(const TBitmap& picture);
    // The drawing surface of the picture; on an empty picture it first creates a white
    // bitmap of the control's size. Its pen, brush and font persist across pictures.
    TCanvas& Canvas();

    // What changed on screen since the last call, in the form's client device pixels.
    TRect TakeDamage();
    // The picture becomes empty, for the form to draw everything again at its scale.
    void ClearPicture();

  private:
    // Enlarges a picture set at scale 1 to the form's scale.
    void ToDeviceScale();
    // BoundsRect in the form's client device pixels.
    TRect DeviceBounds() const;

    const TForm& parent_;
    TRect bounds_;
    bool visible_ = true;
    TBitmap picture_;
    TCanvas canvas_{picture_};
    TRect damage_;
};
