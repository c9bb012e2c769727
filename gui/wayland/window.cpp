#include "gui/wayland/window.h"

#include "gui/eventloop.h"
#include "gui/form.h"
#include "gui/programname.h"
#include "gui/wayland/startup.h"
#include "gui/wayland/windowpicture.h"
#include "model/cp1252.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

int Floor(double v) {
    return static_cast<int>(std::floor(v));
}

} // namespace

const wl_surface_listener TWaylandWindow::kSurfaceListener = {
    [](void* data, wl_surface*, wl_output* output) {
        static_cast<TWaylandWindow*>(data)->connection_.Outputs().Enter(output);
    },
    [](void* data, wl_surface*, wl_output* output) {
        static_cast<TWaylandWindow*>(data)->connection_.Outputs().Leave(output);
    },
};

const wl_callback_listener TWaylandWindow::kFrameListener = {
    [](void* data, wl_callback* callback, std::uint32_t) {
        auto* self = static_cast<TWaylandWindow*>(data);
        wl_callback_destroy(callback);
        self->frameCallback_ = nullptr;
        self->Present();
    },
};

TWaylandWindow::TWaylandWindow(TWaylandConnection& connection, TForm& form, TEventLoop& loop)
    : connection_(connection), form_(form), loop_(loop),
      surface_(wl_compositor_create_surface(connection.Globals().Compositor)),
      caption_(Utf8FromCp1252(form.Caption)), scale_(form.Scale()) {
    wl_surface_add_listener(surface_, &kSurfaceListener, this);
    wl_surface_set_buffer_scale(surface_, scale_);
    // The app id is the one the desktop file is named by, so that the desktop shows its icon.
    toplevel_ = std::make_unique<TWaylandToplevel>(connection.Globals(), surface_, caption_,
                                                   OHMERLY_APP_ID);
    toplevel_->OnConfigure = [this](const TWaylandConfigure& c) { Configure(c); };
    toplevel_->OnClose = [this] {
        form_.Close();
        Act();
    };
    connection.Outputs().OnChange = [this] { ScaleChanged(); };
    ActivateWithStartupToken(connection.Globals().Activation, surface_);
    form_.TakeFrame();           // the first frame sends the whole window anyway
    wl_surface_commit(surface_); // asks for the first configure
}

TWaylandWindow::~TWaylandWindow() {
    connection_.Outputs().OnChange = nullptr;
    if (frameCallback_)
        wl_callback_destroy(frameCallback_);
    buffers_.reset();
    toplevel_.reset();
    wl_surface_destroy(surface_);
}

void TWaylandWindow::Configure(const TWaylandConfigure& c) {
    const bool ownBar = toplevel_->Decoration() == TWaylandDecoration::Client;
    const bool barChanged = ownBar != bar_.has_value();
    if (barChanged && ownBar)
        bar_.emplace(form_.Caption);
    else if (barChanged)
        bar_.reset();
    const int width = c.Width > 0 ? c.Width : form_.ClientWidth();
    const int height = c.Height > 0 ? c.Height : form_.ClientHeight() + BarHeight();
    if (bar_) {
        bar_->SetActive(c.Activated);
        bar_->SetPlacement(c.Maximised ? TPlacement::Maximised : TPlacement::Normal);
    }
    configured_ = c;
    if (!shown_ || barChanged || width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        Layout();
    }
    shown_ = true;
    if (c.Activated != form_.Active())
        form_.SetActive(c.Activated);
    Act();
}

// The outputs the surface is on, or their scales, changed.
void TWaylandWindow::ScaleChanged() {
    const int scale = connection_.Outputs().Scale();
    if (scale == scale_)
        return;
    scale_ = scale;
    wl_surface_set_buffer_scale(surface_, scale_);
    form_.SetScale(scale_);
    Layout();
    Act();
}

// A new size, scale or title bar: new buffers, and everything is sent again.
void TWaylandWindow::Layout() {
    if (bar_)
        bar_->Resize(width_, scale_);
    buffers_.reset();
    clientWidth_ = form_.Client().Width();
    clientHeight_ = form_.Client().Height();
    DamageAll();
}

void TWaylandWindow::DamageAll() {
    damage_ = {{0, 0, width_ * scale_, height_ * scale_}};
}

void TWaylandWindow::Act() {
    TFrame frame = form_.TakeFrame();
    if (frame.Copied && OnCopy)
        OnCopy(*frame.Copied, keySerial_);
    if (frame.Close) {
        loop_.Quit(0);
        return;
    }
    if (form_.Client().Width() != clientWidth_ || form_.Client().Height() != clientHeight_)
        Layout();
    const int top = BarHeight() * scale_;
    for (const TRect& r : frame.Changed)
        Accumulate(damage_, {r.Left, r.Top + top, r.Right, r.Bottom + top});
    if (bar_ && bar_->TakeChanged())
        Accumulate(damage_, bar_->Picture().Bounds());
    Present();
}

void TWaylandWindow::Present() {
    if (!shown_ || frameCallback_ || damage_.empty())
        return;
    const int width = width_ * scale_, height = height_ * scale_;
    if (!buffers_) {
        buffers_ = std::make_unique<TWaylandShmBuffers>(connection_.Globals().Shm, width, height);
        if (buffers_->Failed()) {
            std::fprintf(stderr, "%s: cannot make the window's shared-memory buffers\n",
                         ProgramName);
            loop_.Quit(1);
            return;
        }
        buffers_->OnRelease = [this] { Present(); };
    }
    TWaylandShmBuffer* buffer = buffers_->Free();
    if (!buffer)
        return; // a release brings the next frame
    const TWaylandWindowPicture picture{bar_ ? &bar_->Picture() : nullptr, form_.Client(), width,
                                        height};
    for (const TRect& r : buffer->Stale)
        picture.CopyTo(buffer->Pixels, r);
    for (const TRect& r : damage_)
        picture.CopyTo(buffer->Pixels, r);
    wl_surface_attach(surface_, buffer->Buffer, 0, 0);
    for (const TRect& r : damage_) {
        if (connection_.Globals().CompositorVersion >= 4)
            wl_surface_damage_buffer(surface_, r.Left, r.Top, r.Width(), r.Height());
        else
            wl_surface_damage(surface_, 0, 0, width_, height_);
    }
    frameCallback_ = wl_surface_frame(surface_);
    wl_callback_add_listener(frameCallback_, &kFrameListener, this);
    wl_surface_commit(surface_);
    presented_ = true;
    buffers_->Attached(*buffer, damage_);
    damage_.clear();
}

void TWaylandWindow::PointerMotion(double x, double y) {
    x_ = x;
    y_ = y;
    const int top = BarHeight();
    if (formHeld_ || y >= top) {
        if (bar_)
            bar_->MouseLeave();
        form_.MouseMove(Floor(x), Floor(y) - top);
    } else {
        bar_->MouseMove(Floor(x), Floor(y));
    }
    Act();
}

void TWaylandWindow::PointerButton(std::uint32_t serial, TMouseButton button, TWaylandPress press,
                                   std::uint32_t ms) {
    const int x = Floor(x_), y = Floor(y_);
    const int top = BarHeight();
    if (button == TMouseButton::Left && (formHeld_ || (press == TWaylandPress::Down && y >= top))) {
        formHeld_ = press == TWaylandPress::Down;
        if (press == TWaylandPress::Down)
            form_.MouseDown(x, y - top);
        else
            form_.MouseUp(x, y - top);
    } else if (bar_ && (y < top || press == TWaylandPress::Up)) {
        DoBarAction(press == TWaylandPress::Down ? bar_->MouseDown(button, x, y, ms)
                                                 : bar_->MouseUp(button, x, y),
                    serial);
    }
    Act();
}

void TWaylandWindow::PointerLeave() {
    if (bar_)
        bar_->MouseLeave();
    Act();
}

bool TWaylandWindow::KeptByReader(const TKeyPress& press) {
    if (!form_.KeyFilter || !form_.KeyFilter(press))
        return false;
    Act();
    return true;
}

void TWaylandWindow::Key(const TKeyStroke& stroke, std::uint32_t serial) {
    keySerial_ = serial;
    form_.KeyDown(stroke.Key, stroke.Shift);
    Act();
}

void TWaylandWindow::DoBarAction(TBarAction action, std::uint32_t serial) {
    wl_seat* seat = connection_.Globals().Seat;
    switch (action) {
    case TBarAction::Move:
        if (seat)
            toplevel_->Move(seat, serial);
        break;
    case TBarAction::WindowMenu:
        if (seat)
            toplevel_->ShowWindowMenu(seat, serial, Floor(x_), Floor(y_));
        break;
    case TBarAction::ToggleMaximised:
        toplevel_->SetMaximised(!configured_.Maximised);
        break;
    case TBarAction::Minimise:
        toplevel_->Minimise();
        break;
    case TBarAction::Close:
        form_.Close();
        break;
    case TBarAction::None:
        break;
    }
}
