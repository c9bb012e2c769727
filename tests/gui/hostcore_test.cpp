// The host core's zoom: the zoom keys with Ctrl step the form's scale between one and four
// times the display's, Ctrl+0 returns to it, and no zoom key reaches the form, with Ctrl
// or without; a new display scale keeps the zoom.
#include "gui/eventloop.h"
#include "gui/form.h"
#include "gui/hostcore.h"

#include <gtest/gtest.h>

namespace {

struct TKeyForm : TForm {
    TKeyForm() : TForm(20, 10) {
        OnKeyDown = [this](TKey, TShift) { ++heard; };
    }
    int heard = 0;
};

TEST(HostCore, TheZoomKeysStepTheFormsScaleAndReachNoForm) {
    TEventLoop loop;
    TKeyForm form;
    THostCore core(loop, form);
    const struct {
        TKey key;
        TShift shift;
        int scale; // the form's after it
    } steps[] = {
        {TKey::Plus, TShift::Ctrl, 2},   {TKey::Equals, TShift::Ctrl, 3},
        {TKey::Plus, TShift::Plain, 3},  {TKey::Plus, TShift::Ctrl, 4},
        {TKey::Plus, TShift::Ctrl, 4},   {TKey::Minus, TShift::Ctrl, 3},
        {TKey::Zero, TShift::Ctrl, 1},   {TKey::Minus, TShift::Ctrl, 1},
        {TKey::Minus, TShift::Plain, 1},
    };
    for (const auto& s : steps) {
        core.KeyDown(s.key, s.shift);
        EXPECT_EQ(form.Scale(), s.scale) << static_cast<int>(s.key);
    }
    EXPECT_EQ(form.heard, 0);
    core.KeyDown(TKey::Four, TShift::Plain);
    EXPECT_EQ(form.heard, 1);
}

TEST(HostCore, ANewDisplayScaleKeepsTheZoom) {
    TEventLoop loop;
    TKeyForm form;
    THostCore core(loop, form);
    core.KeyDown(TKey::Plus, TShift::Ctrl);
    core.SetScale(2);
    EXPECT_EQ(form.Scale(), 4);
    core.KeyDown(TKey::Zero, TShift::Ctrl);
    EXPECT_EQ(form.Scale(), 2);
}

} // namespace
