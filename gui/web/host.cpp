#include "gui/web/host.h"

#include "gui/application.h"
#include "gui/hosts/keystroke.h"
#include "gui/screen.h"
#include "gui/web/treejson.h"
#include "gui/zoom.h"
#include "model/cp1252.h"

#include <emscripten.h>

#include <algorithm>
#include <array>

namespace {

// The page's side of the host (gui/web/page/page.js).
EM_JS(int, PageScale, (), { return Module.ohmerly.scale(); });
EM_JS(void, PageResize, (int width, int height), { Module.ohmerly.resize(width, height); });
EM_JS(void, PagePut, (const std::uint8_t* rgba, int width, int height, int x, int y, int w, int h),
      { Module.ohmerly.put(HEAPU8, rgba, width, height, x, y, w, h); });
EM_JS(void, PageCopied, (const char* utf8), { Module.ohmerly.copied(UTF8ToString(utf8)); });
EM_JS(void, PageTree, (const char* json), { Module.ohmerly.tree(UTF8ToString(json)); });
EM_JS(void, PageShown, (), { Module.ohmerly.shown(); });
EM_JS(int, PageHasQuery, (), { return location.search.length > 1 ? 1 : 0; });

// The host that runs the page's form, once Run has shown it.
TWebHost* running = nullptr;

} // namespace

// What the page calls for its events (gui/web/page/page.js); nothing before the form shows.
extern "C" {
EMSCRIPTEN_KEEPALIVE void OhmerlyPointer(int kind, int x, int y) {
    if (!running)
        return;
    if (kind == 0)
        running->PointerMove(x, y);
    else if (kind == 1)
        running->PointerDown(x, y);
    else
        running->PointerUp(x, y);
}
EMSCRIPTEN_KEEPALIVE int OhmerlyKey(unsigned keysym, unsigned modifiers) {
    return running && running->Key(keysym, modifiers) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void OhmerlyScale(int scale) {
    if (running)
        running->SetScale(scale);
}
EMSCRIPTEN_KEEPALIVE void OhmerlyAction(int control, int item) {
    if (running)
        running->Action({control, item});
}
EMSCRIPTEN_KEEPALIVE void OhmerlyActive(int active) {
    if (running)
        running->SetActive(active != 0);
}
}

int PageParamCount() {
    return PageHasQuery();
}

bool TWebHost::Open() {
    scale_ = std::clamp(PageScale(), 1, kMaxDeviceScale);
    return true;
}

int TWebHost::Run(TApplication& application, TForm& form) {
    form_ = &form;
    core_.emplace(application.Loop, form);
    form.SetActive(true);
    // The first frame is the whole client, which the canvas shows at once.
    core_->Attach(*this);
    running = this;
    Present(std::array{form.Client().Bounds()});
    shown_ = true;
    PageShown();
    if (application.OnShown)
        application.OnShown();
    return 0;
}

// The zoom keys, Ctrl+W and Ctrl+Q are the browser's own: its zoom plays the part of the
// window's, and they close the tab or the browser, which a page cannot do itself.
bool TWebHost::Key(std::uint32_t keysym, unsigned modifiers) {
    auto stroke = KeyStrokeOf(keysym, modifiers);
    if (stroke && (IsZoomKey(stroke->Key) || (stroke->Shift == TShift::Ctrl &&
                                              (stroke->Key == TKey::W || stroke->Key == TKey::Q))))
        stroke.reset();
    if (stroke)
        core_->KeyDown(stroke->Key, stroke->Shift);
    return stroke.has_value();
}

void TWebHost::SetScale(int scale) {
    core_->SetScale(std::clamp(scale, 1, kMaxDeviceScale));
}

// A reader's click on an element of the mirror, which the page is told of as it is of any
// other event: one input.
void TWebHost::Action(TNodeId node) {
    form_->DoAction(node);
    core_->Changed();
}

// The canvas takes the client's size first when it changed; the tree goes to its mirror
// whenever it changed, whether the pixels did or not.
void TWebHost::Present(std::span<const TRect> changed) {
    const TBitmap& client = form_->Client();
    const std::size_t size = static_cast<std::size_t>(client.Width()) * client.Height() * 4;
    if (rgba_.size() != size) {
        rgba_.assign(size, 0xff);
        PageResize(client.Width(), client.Height());
    }
    for (const TRect& r : changed)
        Put(r);
    Mirror();
}

void TWebHost::Put(const TRect& r) {
    const TBitmap& client = form_->Client();
    for (int y = r.Top; y < r.Bottom; ++y) {
        const TColor* from = client.Row(y) + r.Left;
        std::uint8_t* to = &rgba_[(static_cast<std::size_t>(y) * client.Width() + r.Left) * 4];
        for (int x = r.Left; x < r.Right; ++x, ++from, to += 4) {
            to[0] = static_cast<std::uint8_t>(*from >> 16);
            to[1] = static_cast<std::uint8_t>(*from >> 8);
            to[2] = static_cast<std::uint8_t>(*from);
        }
    }
    PagePut(rgba_.data(), client.Width(), client.Height(), r.Left, r.Top, r.Width(), r.Height());
}

void TWebHost::Offer(const std::string& text) {
    PageCopied(Utf8FromCp1252(text).c_str());
}

void TWebHost::Mirror() {
    TAccessibleNode tree = form_->AccessibleTree();
    if (tree != toldTree_) {
        PageTree(TreeJson(tree).c_str());
        toldTree_ = std::move(tree);
    }
}
