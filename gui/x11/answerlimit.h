#pragma once
#include <chrono>
#include <csignal>
#include <string>

// A limit on the X server's answers while the program connects: Xlib waits for them with
// none, so a server that accepts the connection and never answers would hold the program
// for ever. While the object lives an alarm is set; if it rings within kLimit, `line` (a
// full line) goes to standard error and the process ends with status 1. Only one may live
// at a time, and nothing else in the program uses SIGALRM.
class TX11AnswerLimit {
  public:
    explicit TX11AnswerLimit(std::string line);
    ~TX11AnswerLimit();
    TX11AnswerLimit(const TX11AnswerLimit&) = delete;
    TX11AnswerLimit& operator=(const TX11AnswerLimit&) = delete;

    // Far more than any server takes, even on a busy machine.
    static constexpr std::chrono::seconds kLimit{4};

  private:
    std::string line_;
    struct sigaction previous_ {};
};
