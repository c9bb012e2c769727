#include "gui/text/fontload.h"

#include "gui/text/expectedanswers.h"
#include "gui/text/fontconfig.h"
#include "gui/text/fonts.h"

#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

namespace {

// The nice value of a thread that runs only on a CPU nobody else wants.
constexpr int kLowestNice = 19;

} // namespace

TFontLoad::TFontLoad(TFontExpectation expectation)
    : loaded_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (loaded_ < 0 || !ExpectFonts(std::move(expectation)))
        Start(TPriority::Normal);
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

// With the faces expected, nothing waits for the load before the first frame, and the
// load yields the CPU to the display server and to the program meanwhile.
void TFontLoad::LoadNow() {
    if (!thread_.joinable())
        Start(TPriority::Lowest);
}

void TFontLoad::Start(TPriority priority) {
    thread_ = std::jthread([fd = loaded_, priority] {
        if (priority == TPriority::Lowest)
            setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowestNice);
        FontConfig();
        if (fd >= 0) {
            const std::uint64_t one = 1;
            [[maybe_unused]] const ssize_t written = write(fd, &one, sizeof one);
        }
    });
}
