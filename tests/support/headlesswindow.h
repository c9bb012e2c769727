#pragma once
// The main window without any display, driven the way a person drives it: pointer moves,
// presses and releases in client pixels and keys, read back through the composed client
// bitmap.
// Users link ohmerly_window.
#include "gui/application.h"
#include "tests/support/picture.h"
#include "tests/support/screenscale.h"
#include "window/fmres.h"

#include <vector>

class THeadlessWindow {
  public:
    // The window as a screen of device scale `scale` shows it; pointer input stays in
    // logical client pixels.
    explicit THeadlessWindow(TStartup startup, int scale = 1)
        : fm(CreateAt(app, std::move(startup), scale)) {
        app.Run(); // without a host: shows the form and composes it
    }

    // Each pointer event returns the rectangles that a host would send for it, each key the
    // whole frame that a host acts on.
    std::vector<TRect> Move(int x, int y) {
        fm.MouseMove(x, y);
        return fm.TakeFrame().Changed;
    }
    std::vector<TRect> Press(int x, int y) {
        fm.MouseDown(x, y);
        return fm.TakeFrame().Changed;
    }
    std::vector<TRect> Release(int x, int y) {
        fm.MouseUp(x, y);
        return fm.TakeFrame().Changed;
    }
    TFrame Key(TKey key, TShift shift = TShift::Plain) {
        fm.KeyDown(key, shift);
        return fm.TakeFrame();
    }
    // Moves onto (x, y), then presses and releases there.
    void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }

    const TBitmap& Picture() const { return fm.Client(); }
    // What the window shows inside r, or inside a control (client pixels at scale 1).
    TBitmap Shown(const TRect& r) const { return Crop(fm.Client(), r); }
    TBitmap Shown(const TImage& control) const { return Shown(control.BoundsRect()); }

    TApplication app;
    TfmRes& fm;

  private:
    static TfmRes& CreateAt(TApplication& app, TStartup startup, int scale) {
        TScreenScale screen(scale);
        return app.CreateForm<TfmRes>(std::move(startup));
    }
};
