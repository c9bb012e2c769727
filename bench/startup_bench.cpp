// The real program on a virtual X server: wall time from exec to its first complete frame
// and its peak resident memory then, next to three floor programs of ours measured in the
// same run (floor_xlib: bare Xlib, one white frame; floor_text: also fontconfig, FreeType
// and one line of text; floor_freetype: the same line from a face file known ahead, without
// fontconfig; all built with the program's compiler flags); and its CPU time while
// it sits idle with its window open. The program runs twice in every round: as it starts
// at 96 dpi, and with an Xft.dpi of 192 in the server's resources, at device scale 2
// (ohmerly_scale2; scale2_vs_scale1 is the ratio of the two medians).
//
// "First complete frame" as seen from outside, the same way for every program: the runner
// hears of the program's window being mapped through SubstructureNotify on the root window
// (nothing can show before), then reads the window back through shared memory, as fast as
// the server answers, until it shows the picture that program settles on. That picture is
// learnt before timing, from a run left alone for a second. Each round starts every
// program once, in an order that rotates from round to round, so that drift of the machine
// hits all alike; the figures are medians over the rounds.
//
// The start-up runs twice: on every CPU the runner may use, and with the runner, the
// server and the programs all held to two of them, as on a small machine. Next to each
// program's wall time, the CPU time its main thread took until the first frame (*_cpu_ms):
// the work itself, which other load on the machine disturbs less than the wall time.
//
// `--compare=PATH[,PATH...]` adds other builds of the program to the same rounds (another
// branch, a variant under study); they are reported as compare1, compare2, ...
#include <benchmark/benchmark.h>

#include "bench/compared.h"

#include "tests/support/x11/child.h"
#include "tests/support/x11/xclient.h"
#include "tests/support/x11/xvfb.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sched.h>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct TX11StartedProgram {
    std::string name; // what its counters are called
    std::string path;
    TBitmap settled; // learnt before timing
    // The X resources on the root window while it runs (none: no RESOURCE_MANAGER).
    std::optional<std::string> resources = std::nullopt;
};

struct TStart {
    double ms;      // exec to first complete frame
    double peakMiB; // VmHWM at that moment
    double cpuMs;   // CPU time of the main thread until then
};

// A number from a "Name:   value kB" line of /proc/<pid>/status.
double StatusKiB(pid_t pid, const std::string& name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0)
            return std::stod(line.substr(name.size() + 1));
    return 0;
}

// User and system time of the whole process, in clock ticks.
long CpuTicks(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15)
            stime = std::stol(field);
    }
    return utime + stime;
}

// Nanoseconds the main thread has run on a CPU: all of a single-threaded program's.
double CpuNanoseconds(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    schedstat >> ns;
    return ns;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Whether shmat gave a segment's address: it fails with (void*)-1.
bool IsSegment(const void* address) {
    return address != nullptr && reinterpret_cast<std::intptr_t>(address) != -1;
}

// Reads a window's pixels through a shared memory segment (MIT-SHM): the server writes them
// straight into it, so reading the window at scale 2, four times the pixels, costs little
// more than at scale 1 and the time until the first frame is noticed hardly depends on its
// size. The server must be local and 24-bit, as the runner's own is.
class TShmReader {
  public:
    // For windows that are to show `expected`, which must outlive the reader.
    TShmReader(Display* d, const TBitmap& expected)
        : d_(d), expected_(expected), probeRow_(LastRowOfTwoColours(expected)) {
        const int screen = DefaultScreen(d);
        const auto width = static_cast<unsigned>(expected.Width());
        const auto height = static_cast<unsigned>(expected.Height());
        Visual* visual = DefaultVisual(d, screen);
        const int depth = DefaultDepth(d, screen);
        image_ = XShmCreateImage(d, visual, depth, ZPixmap, nullptr, &segment_, width, height);
        if (!image_)
            return;
        segment_.shmid = shmget(IPC_PRIVATE,
                                static_cast<std::size_t>(image_->bytes_per_line) *
                                    static_cast<std::size_t>(height),
                                IPC_CREAT | 0600);
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        attached_ = IsSegment(segment_.shmaddr) && XShmAttach(d, &segment_);
        // The first write to each page of a new segment faults, on each side: at scale 2
        // that cost the first whole read 2 to 3 ms more than later ones. Both sides write
        // the whole segment once now, before the program starts, so the timed reads do not.
        if (attached_) {
            std::memset(segment_.shmaddr, 0,
                        static_cast<std::size_t>(image_->bytes_per_line) *
                            static_cast<std::size_t>(height));
            XShmGetImage(d, DefaultRootWindow(d), image_, 0, 0, AllPlanes);
        }
        XSync(d, False);
        shmctl(segment_.shmid, IPC_RMID, nullptr); // gone once both sides have detached
        probe_ = XShmCreateImage(d, visual, depth, ZPixmap, segment_.shmaddr, &segment_, width, 1);
    }
    ~TShmReader() {
        if (attached_)
            XShmDetach(d_, &segment_);
        if (IsSegment(segment_.shmaddr))
            shmdt(segment_.shmaddr);
        for (XImage* image : {image_, probe_})
            if (image) {
                image->data = nullptr; // the segment's, not Xlib's to free
                XDestroyImage(image);
            }
    }
    TShmReader(const TShmReader&) = delete;
    TShmReader& operator=(const TShmReader&) = delete;

    // Whether window w shows exactly the expected picture now, from its top-left corner.
    // A window mapped but not yet drawn is of one colour: until one row of the picture
    // that holds two colours shows, the server copies that row alone, not the whole window,
    // so that the reading hardly holds up the program's own requests.
    bool Shows(Window w) {
        if (!attached_ || !probe_)
            return false;
        if (probeRow_ >= 0 &&
            (!XShmGetImage(d_, w, probe_, 0, probeRow_, AllPlanes) || !SameRow(0, probeRow_)))
            return false;
        if (!XShmGetImage(d_, w, image_, 0, 0, AllPlanes))
            return false;
        for (int y = 0; y < expected_.Height(); ++y)
            if (!SameRow(y, y))
                return false;
        return true;
    }

  private:
    static int LastRowOfTwoColours(const TBitmap& b) {
        for (int y = b.Height() - 1; y >= 0; --y) {
            const TColor* row = b.Row(y);
            if (std::find_if(row, row + b.Width(), [&](TColor c) { return c != row[0]; }) !=
                row + b.Width())
                return y;
        }
        return -1;
    }

    // Whether row `shown` of the segment holds row `y` of the expected picture.
    bool SameRow(int shown, int y) const {
        const auto* row = reinterpret_cast<const TColor*>(
            image_->data + std::ptrdiff_t{shown} * image_->bytes_per_line);
        return std::equal(row, row + expected_.Width(), expected_.Row(y),
                          [](TColor s, TColor c) { return (s & 0xFFFFFF) == c; });
    }

    Display* d_;
    const TBitmap& expected_;
    int probeRow_; // -1: the picture is of one colour throughout
    XImage* image_ = nullptr;
    XImage* probe_ = nullptr; // one row, at the start of the same segment
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

// A virtual X server of the runner's own, large enough for the window at scale 2 where it
// asks to be, and a connection to it that hears of every top-level window mapped or
// destroyed.
class TBench {
  public:
    TBench()
        : xvfb_(24, 1280, 1024), x_(xvfb_.Display()),
          env_(EnvironmentWith("DISPLAY", xvfb_.Display())) {
        if (x_.Get())
            XSelectInput(x_.Get(), DefaultRootWindow(x_.Get()), SubstructureNotifyMask);
    }

    bool Ready() const { return x_.Get() != nullptr; }

    // Starts the program, waits a second for it to settle, and keeps what it shows.
    bool Learn(TX11StartedProgram& program) {
        SetResources(program);
        TChild child({program.path}, env_);
        const Window w = WaitFor(MapNotify, 0, Clock::now() + 10s);
        if (!w)
            return false;
        std::this_thread::sleep_for(1s);
        program.settled = x_.Capture(w);
        return !program.settled.Empty() && Close(child, w);
    }

    std::optional<TStart> Measure(const TX11StartedProgram& program) {
        SetResources(program);
        TShmReader reader(x_.Get(), program.settled);
        const auto start = Clock::now();
        TChild child({program.path}, env_);
        const auto deadline = start + 10s;
        const Window w = WaitFor(MapNotify, 0, deadline);
        if (!w)
            return {};
        while (!reader.Shows(w))
            if (Clock::now() > deadline)
                return {};
        const std::chrono::duration<double, std::milli> took = Clock::now() - start;
        const TStart s{took.count(), StatusKiB(child.Pid(), "VmHWM") / 1024,
                       CpuNanoseconds(child.Pid()) / 1e6};
        if (!Close(child, w))
            return {};
        return s;
    }

    // Moves the pointer to (x, y) on the screen and waits until the server has done so.
    void MovePointer(int x, int y) {
        XWarpPointer(x_.Get(), None, DefaultRootWindow(x_.Get()), 0, 0, 0, 0, x, y);
        XSync(x_.Get(), False);
    }

    // Starts the program and returns it once it shows its settled picture; null if not.
    std::unique_ptr<TChild> Show(const TX11StartedProgram& program) {
        SetResources(program);
        auto child = std::make_unique<TChild>(std::vector<std::string>{program.path}, env_);
        const auto deadline = Clock::now() + 10s;
        const Window w = WaitFor(MapNotify, 0, deadline);
        if (!w)
            return nullptr;
        while (x_.Capture(w) != program.settled)
            if (Clock::now() > deadline)
                return nullptr;
        return child;
    }

  private:
    // The program's X resources on the root window, where it reads them as it connects.
    void SetResources(const TX11StartedProgram& program) { x_.SetResources(program.resources); }

    // Kills the program and waits until the server has destroyed its window, so that the
    // next program starts on an empty screen.
    bool Close(TChild& child, Window w) {
        kill(child.Pid(), SIGKILL);
        child.Wait(10s);
        return WaitFor(DestroyNotify, w, Clock::now() + 10s) != 0;
    }

    // The window of the next event of `type` (for window `w`, if not 0); 0 at the deadline.
    Window WaitFor(int type, Window w, Clock::time_point deadline) {
        Display* d = x_.Get();
        for (;;) {
            while (!XPending(d)) {
                const auto left =
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                pollfd p{ConnectionNumber(d), POLLIN, 0};
                if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
                    return 0;
            }
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && type == MapNotify && (!w || e.xmap.window == w))
                return e.xmap.window;
            if (e.type == DestroyNotify && type == DestroyNotify &&
                (!w || e.xdestroywindow.window == w))
                return e.xdestroywindow.window;
        }
    }

    TXvfb xvfb_;
    TXClient x_;
    std::vector<std::string> env_;
};

// Holds this thread, and the processes it starts from now on, to the first `count` CPUs it
// may use (all of them for 0), until it goes out of scope.
class TPinned {
  public:
    explicit TPinned(int count) {
        sched_getaffinity(0, sizeof before_, &before_);
        if (count == 0)
            return;
        cpu_set_t pinned;
        CPU_ZERO(&pinned);
        for (int cpu = 0; cpu < CPU_SETSIZE && CPU_COUNT(&pinned) < count; ++cpu)
            if (CPU_ISSET(cpu, &before_))
                CPU_SET(cpu, &pinned);
        sched_setaffinity(0, sizeof pinned, &pinned);
    }
    ~TPinned() { sched_setaffinity(0, sizeof before_, &before_); }
    TPinned(const TPinned&) = delete;
    TPinned& operator=(const TPinned&) = delete;

  private:
    cpu_set_t before_;
};

void StartUpToFirstFrame(benchmark::State& state, int cpus) {
    TPinned pinned(cpus);
    TBench bench;
    std::vector<TX11StartedProgram> programs = {
        {"floor_xlib", OHMERLY_FLOOR_XLIB, {}},
        {"floor_text", OHMERLY_FLOOR_TEXT, {}},
        {"ohmerly", OHMERLY_PROGRAM, {}},
        {"ohmerly_scale2", OHMERLY_PROGRAM, {}, "Xft.dpi:\t192\n"},
        {"floor_freetype", OHMERLY_FLOOR_FREETYPE, {}}};
    for (std::size_t i = 0; i < Compared().size(); ++i)
        programs.push_back({"compare" + std::to_string(i + 1), Compared()[i], {}});
    if (!bench.Ready())
        return state.SkipWithError("no Xvfb");
    for (TX11StartedProgram& p : programs)
        if (!bench.Learn(p))
            return state.SkipWithError(("no window from " + p.path).c_str());
    const std::size_t n = programs.size();
    std::vector<std::vector<double>> ms(n), peak(n), cpu(n);
    std::size_t round = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (round + k) % n;
            const auto s = bench.Measure(programs[i]);
            if (!s)
                return state.SkipWithError(("no picture from " + programs[i].path).c_str());
            ms[i].push_back(s->ms);
            peak[i].push_back(s->peakMiB);
            cpu[i].push_back(s->cpuMs);
            if (i == 2)
                state.SetIterationTime(s->ms / 1000);
        }
        ++round;
    }
    const double floorXlib = Median(ms[0]), floorText = Median(ms[1]);
    state.counters["floor_xlib_ms"] = floorXlib;
    state.counters["scale2_vs_scale1"] = Median(ms[3]) / Median(ms[2]);
    state.counters["vs_floor_xlib"] = Median(ms[2]) / floorXlib;
    for (std::size_t i = 1; i < n; ++i) {
        const std::string& name = programs[i].name;
        state.counters[name + "_ms"] = Median(ms[i]);
        state.counters[name + "_MiB"] = Median(peak[i]);
        state.counters[name + "_cpu_ms"] = Median(cpu[i]);
        if (i >= 2)
            state.counters[i == 2 ? "vs_floor_text" : name + "_vs_floor_text"] =
                Median(ms[i]) / floorText;
    }
}
BENCHMARK_CAPTURE(StartUpToFirstFrame, all_cpus, 0)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUpToFirstFrame, two_cpus, 2)
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

// The CPU time the program uses over three seconds with its window open and nothing
// happening, as the manual time; cpu_ticks is the kernel's count for the whole process.
void BM_IdleWithTheWindowOpen(benchmark::State& state) {
    TBench bench;
    TX11StartedProgram program{"ohmerly", OHMERLY_PROGRAM, {}};
    if (!bench.Ready() || !bench.Learn(program))
        return state.SkipWithError("no window");
    for (auto _ : state) {
        const auto child = bench.Show(program);
        if (!child)
            return state.SkipWithError("the program did not show its picture");
        const long ticks = CpuTicks(child->Pid());
        const double ns = CpuNanoseconds(child->Pid());
        std::this_thread::sleep_for(3s);
        state.counters["cpu_ticks"] = static_cast<double>(CpuTicks(child->Pid()) - ticks);
        state.SetIterationTime((CpuNanoseconds(child->Pid()) - ns) / 1e9);
    }
}
BENCHMARK(BM_IdleWithTheWindowOpen)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

// The programs that stay open for the benchmarks below: this build, and the builds given to
// compare.
std::vector<TX11StartedProgram> OpenPrograms() {
    std::vector<TX11StartedProgram> programs = {{"ohmerly", OHMERLY_PROGRAM, {}}};
    for (std::size_t i = 0; i < Compared().size(); ++i)
        programs.push_back({"compare" + std::to_string(i + 1), Compared()[i], {}});
    return programs;
}

// Peak resident memory once the window has settled (its fonts loaded, a second and a half
// idle), next to floor_text's, which has nothing more to load, in the same rounds.
void BM_PeakAfterSettling(benchmark::State& state) {
    TBench bench;
    std::vector<TX11StartedProgram> programs = OpenPrograms();
    programs.insert(programs.begin(), {"floor_text", OHMERLY_FLOOR_TEXT, {}});
    if (!bench.Ready())
        return state.SkipWithError("no Xvfb");
    for (TX11StartedProgram& p : programs)
        if (!bench.Learn(p))
            return state.SkipWithError(("no window from " + p.path).c_str());
    std::vector<std::vector<double>> peak(programs.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < programs.size(); ++i) {
            const auto child = bench.Show(programs[i]);
            if (!child)
                return state.SkipWithError("the program did not show its picture");
            std::this_thread::sleep_for(1500ms);
            peak[i].push_back(StatusKiB(child->Pid(), "VmHWM") / 1024);
        }
    }
    for (std::size_t i = 0; i < programs.size(); ++i) {
        state.counters[programs[i].name + "_settled_MiB"] = Median(peak[i]);
        if (i > 0)
            state.counters[programs[i].name + "_above_floor_MiB"] =
                Median(peak[i]) - Median(peak[0]);
    }
}
BENCHMARK(BM_PeakAfterSettling)->Iterations(10)->Unit(benchmark::kMillisecond);

// The program's CPU time for one pointer move over a blank part of its window, which
// changes no pixel: the cost of an event itself. Each move waits for the one before to be
// handled, so that none is folded into the next. Most of it is the kernel's (waking up,
// the system calls), which other load on the machine disturbs: the builds compared take
// turns in an order that rotates from round to round, over enough rounds for the medians
// to hold (bench/pointermove_cost.py counts instructions and system calls, which do not
// vary).
void BM_PointerMove(benchmark::State& state) {
    TBench bench;
    std::vector<TX11StartedProgram> programs = OpenPrograms();
    if (!bench.Ready())
        return state.SkipWithError("no Xvfb");
    for (TX11StartedProgram& p : programs)
        if (!bench.Learn(p))
            return state.SkipWithError(("no window from " + p.path).c_str());
    constexpr int kMoves = 1000;
    const std::size_t n = programs.size();
    std::vector<std::vector<double>> us(n);
    std::size_t round = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (round + k) % n;
            const auto child = bench.Show(programs[i]);
            if (!child)
                return state.SkipWithError("the program did not show its picture");
            std::this_thread::sleep_for(1500ms);
            const double before = CpuNanoseconds(child->Pid());
            for (int move = 0; move < kMoves; ++move) {
                bench.MovePointer(200 + 5 + move % 2, 108 + 5);
                std::this_thread::sleep_for(1ms);
            }
            std::this_thread::sleep_for(100ms);
            us[i].push_back((CpuNanoseconds(child->Pid()) - before) / 1e3 / kMoves);
        }
        ++round;
    }
    for (std::size_t i = 0; i < programs.size(); ++i)
        state.counters[programs[i].name + "_us_per_move"] = Median(us[i]);
}
BENCHMARK(BM_PointerMove)->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace
