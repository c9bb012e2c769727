// Pointer routing, capture and composition of TForm, on a small fixture of controls.
#include "gui/form.h"
#include "gui/image.h"
#include "tests/support/inkwithin.h"
#include "tests/support/screenscale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Two overlapping controls with handlers, one without, and a hidden one on top of all.
//   a: (10,10)-(40,40)   b: (30,30)-(60,60), over a   mute: (70,10)-(90,30)
//   hidden: (0,0)-(100,100), created last but not visible
struct TFormFixture : TForm {
    TFormFixture() : TForm(100, 80) {
        OnMouseMove = [this](int x, int y) { Log("form", x, y); };
        for (auto [image, name] : {std::pair{&a, "a"}, {&b, "b"}, {&hidden, "hidden"}}) {
            image->OnMouseMove = [this, name = name](int x, int y) { Log(name, x, y); };
            image->OnClick = [this, name = name] { log.push_back(std::string("click ") + name); };
        }
        hidden.SetVisible(false);
    }
    void Log(const char* who, int x, int y) {
        log.push_back(std::string(who) + " " + std::to_string(x) + "," + std::to_string(y));
    }

    TImage a{*this, 10, 10, 30, 30};
    TImage b{*this, 30, 30, 30, 30};
    TImage mute{*this, 70, 10, 20, 20};
    TImage hidden{*this, 0, 0, 100, 100};
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST(FormRouting, MovesReachTheTopmostVisibleControlElseTheForm) {
    TFormFixture f;
    f.MouseMove(15, 12); // a only
    f.MouseMove(35, 35); // a and b overlap: b was created later
    f.MouseMove(59, 59); // b's last pixel
    f.MouseMove(60, 60); // just outside b
    f.MouseMove(75, 15); // mute swallows it
    f.MouseMove(99, 79); // the client area's last pixel
    EXPECT_EQ(f.log, (Log{"a 5,2", "b 5,5", "b 29,29", "form 60,60", "form 99,79"}));
}

TEST(FormRouting, OutsideTheClientAreaOnlyACaptureGetsAnything) {
    TFormFixture f;
    for (auto [x, y] : {std::pair{-1, 10}, {100, 10}, {10, -1}, {10, 80}}) {
        f.MouseMove(x, y);
        f.MouseDown(x, y); // no capture starts out there
        f.MouseMove(15, 15);
        f.MouseUp(15, 15);
    }
    EXPECT_EQ(f.log, (Log{"a 5,5", "a 5,5", "a 5,5", "a 5,5"}));
}

TEST(FormRouting, PressAndReleaseInsideIsOneClick) {
    TFormFixture f;
    f.MouseDown(15, 15);
    f.MouseMove(20, 20);
    f.MouseUp(25, 25);
    f.MouseUp(25, 25); // a second release without a press does nothing
    EXPECT_EQ(f.log, (Log{"a 10,10", "click a"}));
}

TEST(FormRouting, CapturedControlGetsMovesOutsideInItsOwnCoordinatesAndNoClick) {
    TFormFixture f;
    f.MouseDown(15, 15);
    f.MouseMove(45, 45); // over b, but a holds the capture
    f.MouseMove(0, -20); // above the window
    f.MouseMove(150, 300);
    f.MouseUp(150, 300);
    f.MouseMove(45, 45); // capture is over
    EXPECT_EQ(f.log, (Log{"a 35,35", "a -10,-30", "a 140,290", "b 15,15"}));
}

TEST(FormRouting, ReleaseOverAnotherControlClicksNeither) {
    TFormFixture f;
    f.MouseDown(15, 15);
    f.MouseUp(50, 50);
    EXPECT_EQ(f.log, Log{});
}

TEST(FormRouting, PressOnBareFormCapturesTheForm) {
    TFormFixture f;
    f.MouseDown(5, 70);
    f.MouseMove(15, 15); // over a, but the form holds the capture
    f.MouseUp(15, 15);
    EXPECT_EQ(f.log, (Log{"form 15,15"}));
}

TEST(FormRouting, PressOnControlWithoutHandlersSwallowsItsMoves) {
    TFormFixture f;
    f.MouseDown(75, 15);
    f.MouseMove(15, 15);
    f.MouseUp(75, 15);
    EXPECT_EQ(f.log, Log{});
}

TEST(FormRouting, HiddenControlsGetNothingAndShownOnesGetEverything) {
    TFormFixture f;
    f.MouseMove(95, 75);
    f.hidden.SetVisible(true);
    f.MouseDown(95, 75);
    f.MouseUp(95, 75);
    f.hidden.SetVisible(false);
    f.MouseMove(95, 75);
    EXPECT_EQ(f.log, (Log{"form 95,75", "click hidden", "form 95,75"}));
}

TEST(FormCompose, FirstUpdateIsTheWholeClientThenOnlyWhatChanged) {
    TFormFixture f;
    f.a.SetPicture(TBitmap(30, 30, clRed));
    EXPECT_EQ(f.ComposeChanges(), std::vector<TRect>{f.Client().Bounds()});
    EXPECT_EQ(f.Client().Pixel(10, 10), clRed);
    EXPECT_EQ(f.Client().Pixel(9, 9), clWhite);
    EXPECT_TRUE(f.ComposeChanges().empty());

    f.b.Canvas(); // the first use creates b's white picture: it covers a's red corner
    EXPECT_EQ(f.ComposeChanges(), (std::vector<TRect>{{30, 30, 40, 40}}));
    f.b.Canvas().Brush.Color = clNavy;
    f.b.Canvas().FillRect({2, 3, 5, 4});
    EXPECT_EQ(f.ComposeChanges(), (std::vector<TRect>{{32, 33, 35, 34}}));
    EXPECT_EQ(f.Client().Pixel(32, 33), clNavy);
    EXPECT_EQ(f.Client().Pixel(31, 33), clWhite); // b's own white picture
}

TEST(FormCompose, PicturesAreClippedToTheirControlAndHidingRevealsWhatLiesBelow) {
    TFormFixture f;
    f.a.SetPicture(TBitmap(50, 50, clRed)); // larger than a: clipped to 30 x 30
    f.b.SetPicture(TBitmap(5, 5, clNavy));  // smaller than b: the rest shows what lies below
    f.ComposeChanges();
    EXPECT_EQ(f.Client().Pixel(39, 20), clRed);
    EXPECT_EQ(f.Client().Pixel(40, 20), clWhite);
    EXPECT_EQ(f.Client().Pixel(32, 32), clNavy);
    EXPECT_EQ(f.Client().Pixel(37, 37), clRed);
    EXPECT_EQ(f.Client().Pixel(45, 45), clWhite);
    f.b.SetVisible(false); // only b's navy corner differs from what lies below
    EXPECT_EQ(f.ComposeChanges(), (std::vector<TRect>{{30, 30, 35, 35}}));
    EXPECT_EQ(f.Client().Pixel(32, 32), clRed);
}

TEST(FormCompose, OverlappingChangesAreMergedIntoOneRectangle) {
    TFormFixture f;
    f.ComposeChanges();
    f.a.SetPicture(TBitmap(30, 30, clRed));
    f.mute.SetPicture(TBitmap(20, 20, clRed));
    f.b.SetPicture(TBitmap(30, 30, clNavy)); // overlaps a, not mute
    const auto changed = f.ComposeChanges();
    EXPECT_EQ(changed, (std::vector<TRect>{{10, 10, 60, 60}, {70, 10, 90, 30}}));
}

// Each drawing lands where the window may already show the same pixels: what is sent is
// the bounding box of the pixels that differ from before, in every drawn region.
TEST(FormCompose, SendsOnlyTheBoundingBoxOfPixelsThatDiffer) {
    const struct {
        const char* name;
        void (*draw)(TFormFixture&);
        std::vector<TRect> sent;
    } cases[] = {
        {"the same colour again",
         [](TFormFixture& f) {
             f.a.Canvas().FillRect({0, 0, 30, 30});
         },
         {}},
        {"two pixels far apart in one region",
         [](TFormFixture& f) {
             TCanvas& c = f.a.Canvas();
             c.Brush.Color = clNavy;
             c.FillRect({3, 4, 4, 5});
             c.Brush.Color = clWhite;
             c.FillRect({5, 0, 30, 30}); // white over white, reaching the second pixel
             c.Brush.Color = clRed;
             c.FillRect({20, 25, 21, 26});
         },
         {{13, 14, 31, 36}}},
        {"a frame whose inside stays",
         [](TFormFixture& f) { f.a.Canvas().Rectangle(2, 2, 8, 6); },
         {{12, 12, 18, 16}}},
        {"a marker over the controls",
         [](TFormFixture& f) {
             f.ShowFocusMarker({12, 12, 20, 19});
         },
         {{12, 12, 20, 19}}},
        {"a marker shown and hidden again",
         [](TFormFixture& f) {
             f.ShowFocusMarker({12, 12, 20, 19});
             f.HideFocusMarker();
         },
         {}},
        {"a hidden control as white as the form",
         [](TFormFixture& f) { f.a.SetVisible(false); },
         {}},
    };
    for (const auto& c : cases) {
        TFormFixture f;
        f.a.Canvas();
        f.ComposeChanges();
        c.draw(f);
        EXPECT_EQ(f.ComposeChanges(), c.sent) << c.name;
    }
}

// The ring of a marker from (12, 12) to (20, 19) over a's red picture: black where x + y is
// even, white where it is odd, the inside red.
::testing::AssertionResult ShowsMarkerOnRed(const TBitmap& client) {
    for (int y = 12; y < 19; ++y)
        for (int x = 12; x < 20; ++x) {
            const bool ring = x == 12 || x == 19 || y == 12 || y == 18;
            const TColor expected = !ring ? clRed : (x + y) % 2 ? clWhite : clBlack;
            if (client.Pixel(x, y) != expected)
                return ::testing::AssertionFailure() << "at " << x << "," << y;
        }
    return ::testing::AssertionSuccess();
}

TEST(FormCompose, FocusMarkerIsDrawnOverTheControlsOnlyWhenComposed) {
    TFormFixture f;
    f.a.SetPicture(TBitmap(30, 30, clRed));
    f.ComposeChanges();
    const TBitmap before = f.Client();

    f.ShowFocusMarker({12, 12, 20, 19});
    f.ShowFocusMarker({12, 12, 20, 19}); // the same place again changes nothing more
    EXPECT_EQ(f.ComposeChanges(), (std::vector<TRect>{{12, 12, 20, 19}}));
    EXPECT_TRUE(ShowsMarkerOnRed(f.Client()));
    EXPECT_EQ(f.a.Picture(), TBitmap(30, 30, clRed));

    f.a.Canvas().Brush.Color = clRed; // a control redrawn under the marker keeps it on top
    f.a.Canvas().FillRect({0, 0, 30, 30});
    f.ComposeChanges();
    EXPECT_TRUE(ShowsMarkerOnRed(f.Client()));

    f.HideFocusMarker();
    f.HideFocusMarker();
    EXPECT_EQ(f.ComposeChanges(), (std::vector<TRect>{{12, 12, 20, 19}}));
    EXPECT_EQ(f.Client(), before);
    EXPECT_TRUE(f.ComposeChanges().empty());
}

TEST(FormCompose, MovingTheFocusMarkerRecomposesWhereItWasAndWhereItIs) {
    TFormFixture f;
    f.ComposeChanges();
    f.ShowFocusMarker({12, 12, 20, 19});
    f.ComposeChanges();
    f.ShowFocusMarker({95, 75, 105, 85}); // partly outside the client area: clipped
    EXPECT_EQ(f.ComposeChanges(), (std::vector<TRect>{{12, 12, 20, 19}, {95, 75, 100, 80}}));
    EXPECT_EQ(f.Client().Pixel(12, 12), clWhite);
    EXPECT_EQ(f.Client().Pixel(95, 75), clBlack);
    EXPECT_EQ(f.Client().Pixel(96, 75), clWhite);
    EXPECT_EQ(f.Client().Pixel(96, 76), clWhite); // inside the ring
}

constexpr TColor clGrey = RGB(128, 128, 128);
constexpr TColor clGreen = RGB(0, 128, 0);

// On a grey form: a red, b grey with a navy dot beyond a, the hidden control red, the
// focus marker half outside the client over no control.
TEST(FormCompose, InkWithinIsWhereTheClientDiffersFromTheFormColour) {
    const struct {
        TRect exposed;
        std::vector<TRect> inked; // at scale 1
    } cases[] = {
        {{0, 0, 100, 80}, {{10, 10, 40, 40}, {45, 50, 46, 51}, {95, 75, 100, 80}}},
        {{-50, -50, 500, 500}, {{10, 10, 40, 40}, {45, 50, 46, 51}, {95, 75, 100, 80}}},
        {{0, 0, 35, 35}, {{10, 10, 35, 35}}},
        {{34, 33, 90, 70}, {{45, 50, 46, 51}}}, // b covers a's corner there
        {{46, 0, 95, 80}, {}},                  // b's grey, mute without a picture, bare form
        {{96, 76, 100, 80}, {}},                // inside the marker's ring
        {{95, 70, 100, 76}, {{95, 75, 100, 76}}},
        {{0, 0, 0, 0}, {}},
    };
    for (int s : {1, 2}) {
        TScreenScale screen(s);
        TFormFixture f;
        f.Color = clGrey;
        f.a.SetPicture(TBitmap(30, 30, clRed));
        TBitmap dot(30, 30, clGrey);
        dot.SetPixel(15, 20, clNavy);
        f.b.SetPicture(dot);
        f.hidden.SetPicture(TBitmap(100, 100, clRed));
        f.ShowFocusMarker({95, 75, 105, 85});
        f.ComposeChanges();
        for (const auto& c : cases) {
            const TRect exposed = Scaled(c.exposed, s);
            std::vector<TRect> expected;
            for (const TRect& r : c.inked)
                expected.push_back(Scaled(r, s));
            EXPECT_EQ(f.InkWithin(exposed), expected) << "scale " << s;
            EXPECT_TRUE(InkRebuildsTheClient(f, exposed)) << "scale " << s;
        }
    }
}

// A picture drawn at scale 1 on a control of a scaled form shows enlarged however it gets
// there: set while the control is hidden and then shown, copied from a hidden control,
// drawn on before it is ever composed.
TEST(FormCompose, PicturesAtScaleOneShowEnlargedWhenTheyAreFirstNeeded) {
    TScreenScale screen(2);
    TFormFixture f;
    TBitmap dotted(30, 30, clRed);
    dotted.SetPixel(3, 4, clNavy);
    f.hidden.SetPicture(dotted);
    f.a.SetPicture(f.hidden.Picture());
    f.mute.SetPicture(dotted);
    f.mute.Canvas().Brush.Color = clGreen;
    f.mute.Canvas().FillRect({0, 0, 1, 1});
    f.ComposeChanges();
    EXPECT_EQ(f.a.Picture(), dotted.Enlarged(2));
    EXPECT_EQ(f.Client().Pixel(2 * 13, 2 * 14 + 1), clNavy);
    EXPECT_EQ(f.Client().Pixel(2 * 70 + 1, 2 * 10 + 1), clGreen);
    EXPECT_EQ(f.Client().Pixel(2 * 71, 2 * 10), clRed);
    f.hidden.SetVisible(true);
    f.ComposeChanges();
    EXPECT_EQ(f.Client().Pixel(2 * 3 + 1, 2 * 4), clNavy);
    EXPECT_EQ(f.Client().Pixel(2 * 29 + 1, 2 * 29 + 1), clRed);
    EXPECT_EQ(f.Client().Pixel(2 * 30, 2 * 30), clRed);   // a, below, beyond its edge
    EXPECT_EQ(f.Client().Pixel(2 * 45, 2 * 45), clWhite); // the bare form
}

TEST(FormKeys, KeysReachTheFormsHandlerWithTheirShiftState) {
    TFormFixture f;
    std::vector<std::pair<TKey, TShift>> got;
    f.KeyDown(TKey::Left, TShift::Plain); // no handler yet: nothing happens
    f.OnKeyDown = [&](TKey key, TShift shift) { got.emplace_back(key, shift); };
    f.KeyDown(TKey::Q, TShift::Ctrl);
    f.KeyDown(TKey::Space, TShift::Plain);
    EXPECT_EQ(got, (std::vector<std::pair<TKey, TShift>>{{TKey::Q, TShift::Ctrl},
                                                         {TKey::Space, TShift::Plain}}));
}

TEST(FormFrame, CopiedTextIsTakenOnceAndTheLastCopyWins) {
    TFormFixture f;
    f.TakeFrame();
    EXPECT_EQ(f.TakeFrame().Copied, std::nullopt);
    f.CopyToClipboard("first");
    f.CopyToClipboard("162K Ohm   \xB1 1%");
    EXPECT_EQ(f.TakeFrame().Copied, "162K Ohm   \xB1 1%");
    EXPECT_EQ(f.TakeFrame().Copied, std::nullopt);
}

// Whatever handler asks for them, the host learns of a copy and a close from the frame
// that follows the input, with the pixels the same handler drew.
TEST(FormFrame, AClickThatCopiesAndClosesHandsAllThreeBackInOneFrame) {
    TFormFixture f;
    f.TakeFrame();
    f.a.OnClick = [&] {
        f.a.Canvas().FillRect({0, 0, 5, 5});
        f.CopyToClipboard("162K Ohm   \xB1 1%");
        f.Close();
    };
    f.a.Canvas().Brush.Color = clRed;
    f.MouseMove(12, 12);
    f.MouseDown(12, 12);
    const TFrame pressed = f.TakeFrame();
    EXPECT_FALSE(pressed.Close);
    EXPECT_EQ(pressed.Copied, std::nullopt);
    f.MouseUp(12, 12);
    const TFrame frame = f.TakeFrame();
    EXPECT_EQ(frame.Changed, (std::vector<TRect>{{10, 10, 15, 15}}));
    EXPECT_EQ(frame.Copied, "162K Ohm   \xB1 1%");
    EXPECT_TRUE(frame.Close);
    const TFrame next = f.TakeFrame();
    EXPECT_TRUE(next.Changed.empty());
    EXPECT_FALSE(next.Close) << "a close is handed back once";
}

// The same steps on a form at scale 1 and at scale s: after each, the scaled form reports
// the same changes in device pixels and shows the 1x client as s x s blocks, with the
// pointer still routed in logical pixels.
TEST(FormCompose, AtScaleEveryStepIsTheUnscaledOneInDevicePixels) {
    const std::vector<void (*)(TFormFixture&)> steps = {
        [](TFormFixture& f) { f.a.SetPicture(TBitmap(50, 50, clRed)); },
        [](TFormFixture& f) { f.b.SetPicture(TBitmap(5, 5, clNavy)); },
        [](TFormFixture& f) {
            f.b.Canvas().Brush.Color = clNavy;
            f.b.Canvas().Rectangle(2, 3, 9, 7);
        },
        [](TFormFixture& f) { f.b.SetVisible(false); },
        [](TFormFixture& f) { f.mute.SetPicture(f.a.Picture()); }, // at the form's scale already
        [](TFormFixture& f) { f.b.SetVisible(true); },
        [](TFormFixture& f) {
            f.ShowFocusMarker({12, 12, 20, 19});
        },
        [](TFormFixture& f) {
            f.ShowFocusMarker({95, 75, 105, 85});
        },
        [](TFormFixture& f) { f.HideFocusMarker(); },
    };
    for (int s : {2, 3}) {
        TFormFixture unscaled;
        TScreenScale screen(s);
        TFormFixture scaled;
        ASSERT_EQ(scaled.Scale(), s);
        EXPECT_EQ(scaled.ClientWidth(), 100);
        EXPECT_EQ(scaled.Client().Width(), 100 * s);
        EXPECT_EQ(scaled.ComposeChanges(),
                  std::vector<TRect>{Scaled(unscaled.Client().Bounds(), s)});
        unscaled.ComposeChanges();
        for (std::size_t i = 0; i < steps.size(); ++i) {
            steps[i](unscaled);
            steps[i](scaled);
            std::vector<TRect> expected = unscaled.ComposeChanges();
            for (TRect& r : expected)
                r = Scaled(r, s);
            EXPECT_EQ(scaled.ComposeChanges(), expected) << "step " << i << " at scale " << s;
            EXPECT_EQ(scaled.Client(), unscaled.Client().Enlarged(s))
                << "step " << i << " at scale " << s;
        }
        scaled.MouseDown(35, 35);
        scaled.MouseMove(-1, 200);
        scaled.MouseUp(45, 45);
        EXPECT_EQ(scaled.log, (Log{"b -31,170", "click b"}));
    }
}

} // namespace
