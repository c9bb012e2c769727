#pragma once
// A headless main window, driven the way a person drives it: pointer moves, presses and
// releases in client pixels, read back through the composed client bitmap.
#include "application.h"
#include "fmres.h"

#include <algorithm>
#include <string>
#include <vector>

class Window {
  public:
    explicit Window(int paramCount = 0, std::vector<std::string> fonts = {}, int year = 2026)
        : fm(app.CreateForm<TfmRes>(TStartup{paramCount,
                                             [fonts](const std::string& f) {
                                                 return std::find(fonts.begin(), fonts.end(), f) !=
                                                        fonts.end();
                                             },
                                             year})) {
        app.Run(); // shows the form and composes it; there is no host
    }

    void Move(int x, int y) {
        fm.MouseMove(x, y);
        fm.Update();
    }
    void Press(int x, int y) {
        fm.MouseDown(x, y);
        fm.Update();
    }
    void Release(int x, int y) {
        fm.MouseUp(x, y);
        fm.Update();
    }
    // Moves onto (x, y), then presses and releases there.
    void Click(int x, int y) {
        Move(x, y);
        Press(x, y);
        Release(x, y);
    }
    // The middle of chart row `row` of a chart control.
    static int ChartX(const TImage& chart) { return chart.BoundsRect().Left + 7; }
    static int ChartY(int row) { return 80 + row * 15 + 7; }
    void HoverChart(const TImage& chart, int row) { Move(ChartX(chart), ChartY(row)); }
    void ClickChart(const TImage& chart, int row) { Click(ChartX(chart), ChartY(row)); }
    void ClickButton(const TImage& button) {
        const TRect b = button.BoundsRect();
        Click(b.Left + b.Width() / 2, b.Top + b.Height() / 2);
    }

    // What the window shows inside r (client pixels).
    TBitmap Shown(const TRect& r) const {
        TBitmap out(r.Width(), r.Height());
        for (int y = 0; y < r.Height(); ++y)
            for (int x = 0; x < r.Width(); ++x)
                out.SetPixel(x, y, fm.Client().Pixel(r.Left + x, r.Top + y));
        return out;
    }
    TBitmap Shown(const TImage& control) const { return Shown(control.BoundsRect()); }
    // A band of the resistor, read at its centre on the middle row.
    TColor BandShown(int position) const {
        return fm.Client().Pixel(44 + BandCenterX[position - 1], 55);
    }

    TApplication app;
    TfmRes& fm;
};
