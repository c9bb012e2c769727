#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

// A limit on the X server's answers while the program connects: Xlib waits for them with
// none, so a server that accepts the connection and never answers would hold the program
// for ever. A thread of its own waits for the object to go; if it has not gone within
// kLimit, it writes `line` (a full line) to standard error and ends the process with status 1.
class TX11AnswerLimit {
  public:
    explicit TX11AnswerLimit(std::string line);
    ~TX11AnswerLimit();
    TX11AnswerLimit(const TX11AnswerLimit&) = delete;
    TX11AnswerLimit& operator=(const TX11AnswerLimit&) = delete;

    // Far more than any server takes, even on a busy machine.
    static constexpr std::chrono::seconds kLimit{4};

  private:
    std::mutex mutex_;
    std::condition_variable answered_;
    bool done_ = false;
    std::thread thread_;
};
