/*
 * Carries a host's input to the form and the form's frames back to the host's window. Each input
 * is passed on and then framed by Act, which hands the frame's parts to the window or ends the
 * loop. Act sets framed_, so that AfterCallback takes a frame only for a callback that has not had
 * one.
 */
#include "gui/hostcore.h"

#include "gui/application.h"
#include "gui/eventloop.h"
#include "gui/form.h"
#include "gui/screen.h"
#include "gui/zoom.h"

#include <utility>

// zoom_ starts at 1, so the form's scale at this point is taken as the display's own.
THostCore::THostCore(TEventLoop& loop, TForm& form)
    : loop_(loop), form_(form), deviceScale_(form.Scale()) {}

int THostCore::Run(THostWindow& window, std::function<void()> onShown) {
    onShown_ = std::move(onShown);
    Attach(window);
    const int status = loop_.Run([this] { BeforeWait(); }, [this] { AfterCallback(); });
    // From here on Act returns early, so input delivered after the loop has ended takes no frame.
    window_ = nullptr;
    return status;
}

void THostCore::Attach(THostWindow& window) {
    TFrame first = form_.TakeFrame();
    window_ = &window;
    if (first.Copied)
        window.Offer(*first.Copied);
    if (first.Close)
        loop_.Quit(0);
}

// Nothing read or written may wait behind the poll: the input already read is handled,
// and the requests that queues are sent, which may read more input.
void THostCore::BeforeWait() {
    do
        window_->HandlePending();
    while (!loop_.Ending() && window_->Flush());
    // Input handled above was framed as it was delivered. Were the flag left set, AfterCallback
    // would skip the frame of the next callback.
    framed_ = false;
    // The member is emptied before the function is called, so later waits do not call it again.
    if (onShown_ && window_->Shown())
        std::exchange(onShown_, nullptr)();
}

// A callback that delivered no input may still have changed the form.
void THostCore::AfterCallback() {
    if (!framed_)
        Act();
    framed_ = false;
}

void THostCore::Act() {
    framed_ = true;
    if (!window_ || loop_.Ending())
        return;
    const TFrame frame = form_.TakeFrame();
    if (frame.Copied)
        window_->Offer(*frame.Copied);
    if (frame.Paste)
        window_->Paste(*frame.Paste);
    // A closing frame is not presented, but text copied in it has already been offered above.
    if (frame.Close)
        return loop_.Quit(0);
    window_->Present(frame.Changed);
}

void THostCore::MouseMove(int x, int y) {
    form_.MouseMove(DeviceToLogical(x, form_.Scale()), DeviceToLogical(y, form_.Scale()));
    Act();
}

void THostCore::MouseDown(int x, int y) {
    form_.MouseDown(DeviceToLogical(x, form_.Scale()), DeviceToLogical(y, form_.Scale()));
    Act();
}

void THostCore::MouseUp(int x, int y) {
    form_.MouseUp(DeviceToLogical(x, form_.Scale()), DeviceToLogical(y, form_.Scale()));
    Act();
}

bool THostCore::KeptByReader(const TKeyPress& press) {
    if (!form_.KeyFilter || !form_.KeyFilter(press))
        return false;
    Act();
    return true;
}

void THostCore::KeyDown(TKey key, TShift shift) {
    // A zoom key never reaches the form, even when ZoomAfter gives no new zoom.
    if (!IsZoomKey(key))
        form_.KeyDown(key, shift);
    else if (const auto zoom = ZoomAfter(key, shift, zoom_))
        SetZoom(*zoom);
    Act();
}

void THostCore::SetZoom(int zoom) {
    zoom_ = zoom;
    // A display scale of 2 at zoom 2 draws the form at 4 device pixels per logical pixel.
    form_.SetScale(deviceScale_ * zoom_);
}

void THostCore::Close() {
    form_.Close();
    Act();
}

void THostCore::SetScale(int scale) {
    deviceScale_ = scale;
    form_.SetScale(deviceScale_ * zoom_);
    Act();
}

void THostCore::SetActive(bool active) {
    form_.SetActive(active);
    Act();
}

void THostCore::DataArrived(const TArrivedData& data) {
    form_.DataArrived(data);
    Act();
}

void THostCore::Changed() {
    Act();
}

int RunHostCore(TApplication& application, THostCore& core, THostWindow& window) {
    return core.Run(window, application.OnShown);
}
