#include "gui/text/fontload.h"

#include "gui/text/expectedanswers.h"
#include "gui/text/fontconfig.h"
#include "gui/text/fonts.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

TFontLoad::TFontLoad(TFontExpectation expectation)
    : loaded_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (loaded_ >= 0)
        ExpectFonts(std::move(expectation));
    thread_ = std::jthread([fd = loaded_] {
        FontConfig();
        if (fd >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
        }
    });
}

TFontLoad::~TFontLoad() {
    if (thread_.joinable())
        thread_.join();
    if (loaded_ >= 0)
        close(loaded_);
}

void TFontLoad::WhenLoaded(TEventLoop& loop, std::function<void()> onDisagree) {
    if (loaded_ < 0)
        return;
    loop.Watch(loaded_, [this, &loop, onDisagree = std::move(onDisagree)] {
        loop.Unwatch(loaded_);
        if (EndFontExpectation() && onDisagree)
            onDisagree();
    });
}
