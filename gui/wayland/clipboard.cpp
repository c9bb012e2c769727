#include "gui/wayland/clipboard.h"

#include "gui/eventloop.h"
#include "model/cp1252.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr const char* kUtf8Types[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING"};
constexpr const char* kLatin1Types[] = {"TEXT", "STRING"};

bool IsOneOf(const char* type, const auto& types) {
    for (const char* t : types)
        if (std::strcmp(type, t) == 0)
            return true;
    return false;
}

} // namespace

const wl_data_source_listener TWaylandClipboard::kSource = {
    [](void*, wl_data_source*, const char*) {},
    [](void* data, wl_data_source*, const char* mimeType, std::int32_t fd) {
        static_cast<TWaylandClipboard*>(data)->Send(mimeType, fd);
    },
    [](void* data, wl_data_source* source) {
        auto* self = static_cast<TWaylandClipboard*>(data);
        wl_data_source_destroy(source);
        if (self->source_ == source)
            self->source_ = nullptr;
    },
    [](void*, wl_data_source*) {},
    [](void*, wl_data_source*) {},
    [](void*, wl_data_source*, std::uint32_t) {},
};

// Nothing is read from the clipboard or dropped: every offer is let go at once.
const wl_data_device_listener TWaylandClipboard::kDevice = {
    [](void*, wl_data_device*, wl_data_offer*) {},
    [](void*, wl_data_device*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
       wl_data_offer* offer) {
        if (offer)
            wl_data_offer_destroy(offer);
    },
    [](void*, wl_data_device*) {},
    [](void*, wl_data_device*, std::uint32_t, wl_fixed_t, wl_fixed_t) {},
    [](void*, wl_data_device*) {},
    [](void*, wl_data_device*, wl_data_offer* offer) {
        if (offer)
            wl_data_offer_destroy(offer);
    },
};

TWaylandClipboard::TWaylandClipboard(wl_data_device_manager* manager, wl_seat* seat,
                                     TEventLoop& loop)
    : manager_(manager), device_(wl_data_device_manager_get_data_device(manager, seat)),
      loop_(loop) {
    wl_data_device_add_listener(device_, &kDevice, this);
}

TWaylandClipboard::~TWaylandClipboard() {
    while (!writing_.empty())
        Finish(writing_.begin()->first);
    if (source_)
        wl_data_source_destroy(source_);
    if (wl_data_device_get_version(device_) >= WL_DATA_DEVICE_RELEASE_SINCE_VERSION)
        wl_data_device_release(device_);
    else
        wl_data_device_destroy(device_);
}

void TWaylandClipboard::Offer(const std::string& text, std::uint32_t serial) {
    utf8_ = Utf8FromCp1252(text);
    latin1_ = Latin1FromCp1252(text);
    if (source_)
        wl_data_source_destroy(source_);
    source_ = wl_data_device_manager_create_data_source(manager_);
    wl_data_source_add_listener(source_, &kSource, this);
    for (const char* type : kUtf8Types)
        wl_data_source_offer(source_, type);
    for (const char* type : kLatin1Types)
        wl_data_source_offer(source_, type);
    wl_data_device_set_selection(device_, source_, serial);
}

void TWaylandClipboard::Send(const char* mimeType, int fd) {
    const std::string* bytes = IsOneOf(mimeType, kUtf8Types)     ? &utf8_
                               : IsOneOf(mimeType, kLatin1Types) ? &latin1_
                                                                 : nullptr;
    if (!bytes || fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK) < 0) {
        close(fd);
        return;
    }
    writing_[fd] = {*bytes};
    Write(fd);
}

void TWaylandClipboard::Write(int fd) {
    TWaylandWriting& w = writing_.at(fd);
    while (w.Written < w.Bytes.size()) {
        const ssize_t n = write(fd, w.Bytes.data() + w.Written, w.Bytes.size() - w.Written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN) {
            loop_.Watch(
                fd, [this, fd] { Write(fd); }, TReady::Writable);
            return;
        }
        if (n <= 0)
            break; // the reader went away
        w.Written += static_cast<std::size_t>(n);
    }
    Finish(fd);
}

void TWaylandClipboard::Finish(int fd) {
    loop_.Unwatch(fd);
    close(fd);
    writing_.erase(fd);
}
