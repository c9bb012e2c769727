#include "gui/x11/answerlimit.h"

#include <unistd.h>

#include <utility>

namespace {

// Read by the signal handler; set before the alarm is armed and cleared after it is off.
const std::string* LimitLine = nullptr;

void OnLimit(int) {
    [[maybe_unused]] const ssize_t written =
        write(STDERR_FILENO, LimitLine->data(), LimitLine->size());
    _exit(1);
}

} // namespace

TX11AnswerLimit::TX11AnswerLimit(std::string line) : line_(std::move(line)) {
    LimitLine = &line_;
    struct sigaction action {};
    action.sa_handler = OnLimit;
    sigemptyset(&action.sa_mask);
    sigaction(SIGALRM, &action, &previous_);
    alarm(static_cast<unsigned>(kLimit.count()));
}

TX11AnswerLimit::~TX11AnswerLimit() {
    alarm(0);
    sigaction(SIGALRM, &previous_, nullptr);
    LimitLine = nullptr;
}
