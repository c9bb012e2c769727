#include "tests/support/x11/child.h"

#include "tests/support/x11/memorylog.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sstream>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

std::vector<char*> Pointers(const std::vector<std::string>& items) {
    std::vector<char*> p;
    p.reserve(items.size() + 1);
    for (const std::string& s : items)
        p.push_back(const_cast<char*>(s.c_str()));
    p.push_back(nullptr);
    return p;
}

// Everything the new process needs, prepared before it is created: between vfork and
// exec it shares the parent's memory and may only make system calls.
struct TChildLaunch {
    const char* path;
    char* const* argv;
    char* const* envp;
    pid_t parent;
    bool closed[3];
    int stderrTo;  // the descriptor standard error goes to, or -1 to leave it as it is
    sigset_t mask; // the parent's signal mask, for the program
    int execError; // set by the new process when it could not become the program
};

// In the new process: dies with the parent (also if the parent died before this could be
// asked for), arranges the standard descriptors and becomes the program.
[[noreturn]] void BecomeProgram(TChildLaunch& l) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != l.parent)
        _exit(127);
    for (int fd = 0; fd < 3; ++fd)
        if (l.closed[fd])
            close(fd);
    if (!l.closed[STDIN_FILENO]) {
        const int null = open("/dev/null", O_RDONLY);
        if (null > STDIN_FILENO) {
            dup2(null, STDIN_FILENO);
            close(null);
        }
    }
    if (!l.closed[STDERR_FILENO] && l.stderrTo >= 0)
        dup2(l.stderrTo, STDERR_FILENO);
    sigprocmask(SIG_SETMASK, &l.mask, nullptr);
    execve(l.path, l.argv, l.envp);
    l.execError = errno;
    _exit(127);
}

// Starts the program as posix_spawn would, but tied to the calling thread's life; -1 if it
// could not be started (the parent waits until the new process has exec'd or failed to). Signals
// stay blocked while the new process shares our memory, so that no handler of ours runs in it.
pid_t Launch(TChildLaunch& l) {
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &l.mask);
    l.parent = getpid();
    const pid_t pid = vfork();
    if (pid == 0)
        BecomeProgram(l);
    pthread_sigmask(SIG_SETMASK, &l.mask, nullptr);
    if (pid > 0 && l.execError != 0) {
        waitpid(pid, nullptr, 0);
        return -1;
    }
    return pid;
}

} // namespace

std::vector<std::string> EnvironmentWith(const std::string& name,
                                         const std::optional<std::string>& value) {
    std::vector<std::string> env;
    const std::string prefix = name + "=";
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, prefix.c_str(), prefix.size()) != 0)
            env.emplace_back(*e);
    if (value)
        env.push_back(prefix + *value);
    return env;
}

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        std::string candidate = dir.append("/").append(program);
        if (dir.size() > program.size() + 1 && access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

TChild::TChild(const std::vector<std::string>& argv, const std::vector<std::string>& env)
    : TChild(argv.at(0), argv, env, {}) {}

TChild::TChild(const std::string& path, const std::vector<std::string>& argv,
               const std::vector<std::string>& env, const std::vector<int>& closed) {
    const auto isClosed = [&](int fd) {
        return std::find(closed.begin(), closed.end(), fd) != closed.end();
    };
    if (!isClosed(STDERR_FILENO))
        stderr_ = memfd_create("stderr", MFD_CLOEXEC);
    std::vector<char*> args = Pointers(argv);
    std::vector<char*> envp = Pointers(env);
    TChildLaunch launch{path.c_str(),
                        args.data(),
                        envp.data(),
                        0,
                        {isClosed(STDIN_FILENO), isClosed(STDOUT_FILENO), isClosed(STDERR_FILENO)},
                        stderr_,
                        {},
                        0};
    pid_ = Launch(launch);
}

TChild::~TChild() {
    if (Running())
        Stop(SIGKILL);
    if (stderr_ >= 0)
        close(stderr_);
}

std::optional<int> TChild::Wait(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (Running()) {
        int status = 0;
        const pid_t ended = waitpid(pid_, &status, WNOHANG);
        if (ended == pid_ || (ended < 0 && errno != EINTR)) {
            status_ = status;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return status_;
}

void TChild::Stop(int signal) {
    if (!Running())
        return;
    kill(pid_, signal);
    if (!Wait(std::chrono::seconds(10))) {
        kill(pid_, SIGKILL);
        while (Running())
            Wait(std::chrono::seconds(1));
    }
}

std::string TChild::Stderr() const {
    return ReadFromStart(stderr_);
}
