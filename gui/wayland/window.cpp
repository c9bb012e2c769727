#include "gui/wayland/window.h"

#include "gui/eventloop.h"
#include "gui/form.h"
#include "gui/hostcore.h"
#include "gui/programname.h"
#include "gui/wayland/startup.h"
#include "gui/wayland/windowpicture.h"
#include "model/cp1252.h"

#include <algorithm>
#include <cerrno>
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
        auto* self = static_cast<TWaylandWindow*>(data);
        self->outputs_.push_back(output);
        self->ScaleChanged();
    },
    [](void* data, wl_surface*, wl_output* output) {
        auto* self = static_cast<TWaylandWindow*>(data);
        std::erase(self->outputs_, output);
        self->ScaleChanged();
    },
};

const wl_callback_listener TWaylandWindow::kFrameListener = {
    [](void* data, wl_callback* callback, std::uint32_t) {
        auto* self = static_cast<TWaylandWindow*>(data);
        wl_callback_destroy(callback);
        self->frameCallback_ = nullptr;
        self->Commit();
    },
};

TWaylandWindow::TWaylandWindow(TWaylandConnection& connection, TForm& form, THostCore& core,
                               TEventLoop& loop)
    : connection_(connection), form_(form), core_(core), loop_(loop),
      surface_(wl_compositor_create_surface(connection.Globals().Compositor)),
      caption_(Utf8FromCp1252(form.Caption)), scale_(connection.Outputs().Scale({})) {
    loop_.Watch(wl_display_get_fd(connection.Display()), [this] { Read(); });
    wl_surface_add_listener(surface_, &kSurfaceListener, this);
    wl_surface_set_buffer_scale(surface_, scale_);
    form_.DesktopScale = scale_; // the compositor counts in logical pixels
    // The app id is the one the desktop file is named by, so that the desktop shows its icon.
    toplevel_ = std::make_unique<TWaylandToplevel>(connection.Globals(), surface_, caption_,
                                                   OHMERLY_APP_ID);
    toplevel_->OnConfigure = [this](const TWaylandConfigure& c) { Configure(c); };
    SetMinimumSize();
    toplevel_->OnClose = [this] {
        DeliverMotion();
        core_.Close();
    };
    connection.Outputs().OnChange = [this](wl_output* gone) {
        std::erase(outputs_, gone);
        ScaleChanged();
    };
    ActivateWithStartupToken(connection.Globals().Activation, surface_);
    wl_surface_commit(surface_); // asks for the first configure
    // Nothing shows without it: a compositor that never sends it ends the program.
    firstConfigure_.emplace(loop_, TWaylandConnection::kAnswerLimit, [this] {
        std::fprintf(stderr, "%s: %s did not configure the window within %lld seconds\n",
                     ProgramName, connection_.Name().c_str(),
                     static_cast<long long>(TWaylandConnection::kAnswerLimit.count()));
        loop_.Quit(1);
    });
}

TWaylandWindow::~TWaylandWindow() {
    loop_.Unwatch(wl_display_get_fd(connection_.Display()));
    connection_.Outputs().OnChange = nullptr;
    if (frameCallback_)
        wl_callback_destroy(frameCallback_);
    buffers_.reset();
    toplevel_.reset();
    wl_surface_destroy(surface_);
}

void TWaylandWindow::Configure(const TWaylandConfigure& c) {
    DeliverMotion(); // where it was, under the bar and size it had
    const bool ownBar = toplevel_->Decoration() == TWaylandDecoration::Client;
    const bool barChanged = ownBar != bar_.has_value();
    if (barChanged && ownBar)
        bar_.emplace(form_.Caption);
    else if (barChanged)
        bar_.reset();
    // Never smaller than the form, whatever the compositor asks: the form is not cut off.
    const int width = std::max(c.Width, FormWidth());
    const int height = std::max(c.Height, FormHeight() + BarHeight());
    if (bar_) {
        bar_->SetActive(c.Activated);
        bar_->SetPlacement(c.Maximised ? TPlacement::Maximised : TPlacement::Normal);
    }
    configured_ = c;
    if (barChanged)
        SetMinimumSize();
    if (!shown_ || barChanged || width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        Layout();
    }
    shown_ = true;
    firstConfigure_.reset();
    core_.SetActive(c.Activated);
}

// The outputs the surface is on, or their scales, changed.
void TWaylandWindow::ScaleChanged() {
    DeliverMotion();
    const int scale = connection_.Outputs().Scale(outputs_);
    if (scale == scale_)
        return;
    scale_ = scale;
    wl_surface_set_buffer_scale(surface_, scale_);
    form_.DesktopScale = scale_;
    core_.SetScale(scale_); // the client's new size lays the window out again
    if (OnScale)
        OnScale();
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

int TWaylandWindow::FormWidth() const {
    return form_.Client().Width() / scale_;
}

int TWaylandWindow::FormHeight() const {
    return form_.Client().Height() / scale_;
}

// The form's size in the surface's logical pixels, with the title bar where it is drawn.
void TWaylandWindow::SetMinimumSize() {
    formWidth_ = FormWidth();
    formHeight_ = FormHeight();
    toplevel_->SetMinimumSize(formWidth_, formHeight_ + BarHeight());
}

void TWaylandWindow::DamageAll() {
    damage_ = {{0, 0, width_ * scale_, height_ * scale_}};
}

// The descriptor is readable: what came is read and handled at once. (wl_display_dispatch
// would wait on the descriptor again first, which costs every input one more poll.) Events
// already queued, which keep prepare_read from succeeding, are handled first; the requests
// that handlers make are sent before the loop waits.
void TWaylandWindow::Read() {
    wl_display* d = connection_.Display();
    while (wl_display_prepare_read(d) != 0)
        if (wl_display_dispatch_pending(d) < 0)
            return Lost();
    if (wl_display_read_events(d) < 0 || wl_display_dispatch_pending(d) < 0)
        return Lost();
    DeliverMotion();
}

void TWaylandWindow::HandlePending() {
    if (wl_display_dispatch_pending(connection_.Display()) < 0)
        Lost();
    DeliverMotion();
}

bool TWaylandWindow::Flush() {
    if (wl_display_flush(connection_.Display()) < 0 && errno != EAGAIN)
        Lost();
    return false;
}

void TWaylandWindow::Lost() {
    std::fprintf(stderr, "%s: lost the connection to the Wayland compositor\n", ProgramName);
    loop_.Quit(1);
}

void TWaylandWindow::Offer(const std::string& text) {
    if (OnCopy)
        OnCopy(text, keySerial_);
}

void TWaylandWindow::Paste(const std::vector<std::string>& types) {
    if (OnPaste)
        OnPaste(types);
}

void TWaylandWindow::DataArrived(const TArrivedData& data) {
    core_.DataArrived(data);
}

const std::vector<std::string>& TWaylandWindow::DropTypes() const {
    return form_.DropTypes;
}

void TWaylandWindow::Present(std::span<const TRect> changed) {
    if (FormWidth() != formWidth_ || FormHeight() != formHeight_) {
        // The form's zoom changed: the window takes the zoomed form's size.
        width_ = FormWidth();
        height_ = FormHeight() + BarHeight();
        SetMinimumSize();
    }
    if (form_.Client().Width() != clientWidth_ || form_.Client().Height() != clientHeight_)
        Layout();
    const int top = BarHeight() * scale_;
    for (const TRect& r : changed)
        Accumulate(damage_, {r.Left, r.Top + top, r.Right, r.Bottom + top});
    if (bar_ && bar_->TakeChanged())
        Accumulate(damage_, bar_->Picture().Bounds());
    Commit();
}

void TWaylandWindow::Commit() {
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
        buffers_->OnRelease = [this] { Commit(); };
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
    moved_ = true;
}

// The latest position, as one input.
void TWaylandWindow::DeliverMotion() {
    if (!moved_)
        return;
    moved_ = false;
    const int top = BarHeight();
    if (formHeld_ || y_ >= top) {
        if (bar_)
            bar_->MouseLeave();
        core_.MouseMove(Floor(x_ * scale_), Floor((y_ - top) * scale_));
    } else {
        bar_->MouseMove(Floor(x_), Floor(y_));
        core_.Changed();
    }
}

void TWaylandWindow::PointerButton(std::uint32_t serial, TMouseButton button, TWaylandPress press,
                                   std::uint32_t ms) {
    DeliverMotion();
    const int x = Floor(x_), y = Floor(y_);
    const int top = BarHeight();
    if (button == TMouseButton::Left && (formHeld_ || (press == TWaylandPress::Down && y >= top))) {
        formHeld_ = press == TWaylandPress::Down;
        const int deviceX = Floor(x_ * scale_), deviceY = Floor((y_ - top) * scale_);
        if (press == TWaylandPress::Down)
            core_.MouseDown(deviceX, deviceY);
        else
            core_.MouseUp(deviceX, deviceY);
    } else if (bar_ && (y < top || press == TWaylandPress::Up)) {
        DoBarAction(press == TWaylandPress::Down ? bar_->MouseDown(button, x, y, ms)
                                                 : bar_->MouseUp(button, x, y),
                    serial);
        core_.Changed();
    }
}

void TWaylandWindow::PointerLeave() {
    DeliverMotion();
    if (bar_)
        bar_->MouseLeave();
    core_.Changed();
}

bool TWaylandWindow::KeptByReader(const TKeyPress& press) {
    DeliverMotion();
    return core_.KeptByReader(press);
}

void TWaylandWindow::Key(const TKeyStroke& stroke, std::uint32_t serial) {
    DeliverMotion();
    keySerial_ = serial;
    core_.KeyDown(stroke.Key, stroke.Shift);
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
        core_.Close();
        break;
    case TBarAction::None:
        break;
    }
}
