#include "gui/x11/answerlimit.h"

#include <unistd.h>

#include <utility>

TX11AnswerLimit::TX11AnswerLimit(std::string line)
    : thread_([this, line = std::move(line)] {
          std::unique_lock lock(mutex_);
          if (answered_.wait_for(lock, kLimit, [this] { return done_; }))
              return;
          [[maybe_unused]] ssize_t written = write(STDERR_FILENO, line.data(), line.size());
          _exit(1);
      }) {}

TX11AnswerLimit::~TX11AnswerLimit() {
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    answered_.notify_one();
    thread_.join();
}
