// The real program on a headless sway: wall time from exec to the first frame and the CPU
// time of its main thread until then, next to a floor Wayland client of ours measured in
// the same rounds (floor_wayland: wl_shm, fontconfig, FreeType and one line of text, built
// with the program's compiler flags); then one hover and one click.
//
// "First frame" as seen from outside, the same way for both programs: sway maps a window
// when its first buffer is committed, and says so on its IPC socket ("window" event,
// change "new"); each program commits its whole first frame at once. Each round starts
// every program once, in an order that rotates from round to round; the figures are
// medians over the rounds. `--compare=PATH[,PATH...]` adds other builds of the program.
//
// The hover and the click are timed from the virtual pointer's frame until sway has drawn
// the change: the program's work, its frame, and the compositor's next repaint, which
// comes with the headless output's 60 Hz; program_cpu_us is the program's own CPU time.
#include <benchmark/benchmark.h>

#include "bench/compared.h"

#include "tests/support/wayland/damagewatch.h"
#include "tests/support/wayland/sway.h"
#include "tests/support/wayland/virtualpointer.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <optional>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr char kAppId[] = OHMERLY_APP_ID;

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double CpuMs(pid_t pid) {
    std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
    double ns = 0;
    schedstat >> ns;
    return ns / 1e6;
}

// A connection to sway's IPC socket subscribed to window events.
class TSwayWindowWatch {
  public:
    explicit TSwayWindowWatch(const std::string& socket) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, socket.c_str(), sizeof address.sun_path - 1);
        if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return;
        Send(2, "[\"window\"]"); // SUBSCRIBE
        ok_ = Next(Clock::now() + 10s).has_value();
    }
    ~TSwayWindowWatch() { close(fd_); }
    TSwayWindowWatch(const TSwayWindowWatch&) = delete;
    TSwayWindowWatch& operator=(const TSwayWindowWatch&) = delete;

    bool Ok() const { return ok_; }

    // Waits for a window event of this change ("new", "close") whose payload names `id`.
    bool WaitFor(const std::string& change, const std::string& id, Clock::time_point until) {
        while (const auto payload = Next(until))
            if (payload->find("\"change\": \"" + change + "\"") != std::string::npos &&
                payload->find(id) != std::string::npos)
                return true;
        return false;
    }

  private:
    void Send(std::uint32_t type, const std::string& payload) {
        std::string message = "i3-ipc";
        const std::uint32_t header[] = {static_cast<std::uint32_t>(payload.size()), type};
        message.append(reinterpret_cast<const char*>(header), sizeof header);
        message += payload;
        if (write(fd_, message.data(), message.size()) != static_cast<ssize_t>(message.size()))
            ok_ = false;
    }

    bool Read(char* to, std::size_t n, Clock::time_point until) {
        while (n > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            pollfd p{fd_, POLLIN, 0};
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return false;
            const ssize_t got = read(fd_, to, n);
            if (got <= 0)
                return false;
            to += got;
            n -= static_cast<std::size_t>(got);
        }
        return true;
    }

    // The payload of the next message.
    std::optional<std::string> Next(Clock::time_point until) {
        char header[14];
        if (!Read(header, sizeof header, until))
            return std::nullopt;
        std::uint32_t length = 0;
        std::memcpy(&length, header + 6, sizeof length);
        std::string payload(length, '\0');
        if (!Read(payload.data(), length, until))
            return std::nullopt;
        return payload;
    }

    int fd_ = -1;
    bool ok_ = false;
};

struct TWaylandStartedProgram {
    std::string name;
    std::string path;
    std::string id; // the app id it maps its window with
};

void StartUpToFirstFrame(benchmark::State& state) {
    TSway sway(1, kAppId);
    if (sway.Socket().empty())
        return state.SkipWithError("no sway");
    TSwayWindowWatch events(sway.IpcSocket());
    if (!events.Ok())
        return state.SkipWithError("no sway IPC");
    std::vector<TWaylandStartedProgram> programs = {
        {"floor_wayland", OHMERLY_FLOOR_WAYLAND, "\"floor\""},
        {"ohmerly", OHMERLY_PROGRAM, kAppId}};
    for (std::size_t i = 0; i < Compared().size(); ++i)
        programs.push_back({"compare" + std::to_string(i + 1), Compared()[i], kAppId});
    const std::size_t n = programs.size();
    std::vector<std::vector<double>> ms(n), cpu(n);
    std::size_t round = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = (round + k) % n;
            const auto start = Clock::now();
            TChild child({programs[i].path}, sway.ClientEnvironment());
            if (!events.WaitFor("new", programs[i].id, start + 10s))
                return state.SkipWithError(("no window from " + programs[i].path).c_str());
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            ms[i].push_back(took.count());
            cpu[i].push_back(CpuMs(child.Pid()));
            if (i == 1)
                state.SetIterationTime(took.count() / 1000);
            child.Stop(SIGKILL);
            if (!events.WaitFor("close", programs[i].id, Clock::now() + 10s))
                return state.SkipWithError("the window did not close");
        }
        ++round;
    }
    const double floor = Median(ms[0]);
    state.counters["floor_wayland_ms"] = floor;
    state.counters["floor_wayland_cpu_ms"] = Median(cpu[0]);
    for (std::size_t i = 1; i < n; ++i) {
        state.counters[programs[i].name + "_ms"] = Median(ms[i]);
        state.counters[programs[i].name + "_cpu_ms"] = Median(cpu[i]);
        state.counters[programs[i].name + "_vs_floor"] = Median(ms[i]) / floor;
    }
}
BENCHMARK(StartUpToFirstFrame)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

// A pointer move onto a swatch (hover: the label strip changes) or a press and release on
// one (click: a band and the result change), timed until sway has drawn a frame in which
// the window's top changed (screen copy with damage). The moves alternate between two
// swatches and the clicks between two colours, so that every one changes the window.
void PointerToChange(benchmark::State& state, bool click) {
    TSway sway(1, kAppId);
    if (sway.Socket().empty())
        return state.SkipWithError("no sway");
    TVirtualPointer pointer(sway.Socket(), sway.LogicalWidth(), sway.LogicalHeight());
    pointer.MoveTo(sway.LogicalWidth() - 1, sway.LogicalHeight() - 1);
    TChild child({OHMERLY_PROGRAM}, sway.ClientEnvironment());
    std::optional<TPlace> place;
    for (const auto until = Clock::now() + 10s; !place && Clock::now() < until;)
        place = sway.WindowPlace(kAppId);
    if (!place || pointer.Failed())
        return state.SkipWithError("no window or no pointer");
    std::this_thread::sleep_for(300ms);
    // The label strip and the resistor: the cursor, at the pointer, stays below them.
    TDamageWatch watch(sway.Socket(), place->x, place->y, place->width, 78);
    if (watch.Failed())
        return state.SkipWithError("no screen copy");
    const auto swatch = [&](int row) {
        return std::pair{place->x + 71 + 7, place->y + 80 + row * 15 + 7};
    };
    // The pointer enters and both labels are drawn once before the timing: the cursor's
    // theme and the glyphs are loaded then.
    for (int row : {1, 6}) {
        watch.Arm();
        pointer.MoveTo(swatch(row).first, swatch(row).second);
        watch.Changed(Clock::now() + 10s);
    }
    int row = 6;
    const double cpuBefore = CpuMs(child.Pid());
    for (auto _ : state) {
        row = 7 - row; // Brown and Blue in the first chart, in turn
        const auto [x, y] = swatch(row);
        if (click) { // the hover is not timed
            watch.Arm();
            pointer.MoveTo(x, y);
            watch.Changed(Clock::now() + 10s);
        }
        watch.Arm();
        const auto start = Clock::now();
        if (click) {
            pointer.Press(0x110);
            pointer.Release(0x110);
        } else {
            pointer.MoveTo(x, y);
        }
        if (!watch.Changed(start + 10s))
            return state.SkipWithError("the window did not change");
        const std::chrono::duration<double> took = Clock::now() - start;
        state.SetIterationTime(took.count());
    }
    // The program's own CPU time for each (for a click, with the hover before it).
    state.counters["program_cpu_us"] =
        (CpuMs(child.Pid()) - cpuBefore) * 1000 / static_cast<double>(state.iterations());
}
BENCHMARK_CAPTURE(PointerToChange, hover, false)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PointerToChange, click, true)
    ->UseManualTime()
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);

} // namespace
