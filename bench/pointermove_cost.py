"""What one pointer move over a blank part of the window costs the program on a virtual X
server, in figures that the machine's load does not disturb: the instructions it runs in
user space (counted by callgrind) and the system calls it makes (counted by strace), for
each build given, in the same rounds. The CPU time of a move is BM_PointerMove's, in
ohmerly_startup_bench.

Each program is started, left until its main thread stops using CPU (fonts loaded), then
counted over MOVES moves between two points 1 pixel apart; each move waits for the one
before to be handled, so that none is folded into the next. A build whose form saw fewer
moves than were sent is reported as such: its figures would be too low.

Usage: bench/pointermove_cost.py [--rounds N] [--moves N] PROGRAM [PROGRAM...]"""
import argparse
import ctypes
import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

WINDOW_AT = (200, 108)  # where the program places its window on a screen without a manager
BLANK = (5, 5)  # a point of the client that no control covers

_x = ctypes.CDLL("libX11.so.6")
_x.XOpenDisplay.restype = ctypes.c_void_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XDefaultRootWindow.restype = ctypes.c_ulong
_x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_x.XWarpPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong] + \
    [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [ctypes.c_int] * 2
_x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                               "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        sys.exit("pointermove_cost: Xvfb did not start")
    return server, ":" + number


def cpu_ns(pid):
    with open("/proc/%d/schedstat" % pid) as f:
        return int(f.read().split()[0])


def wait_idle(pid, quiet=1.0, limit=120):
    """Until the program has used no CPU for `quiet` seconds."""
    last, since, deadline = cpu_ns(pid), time.monotonic(), time.monotonic() + limit
    while time.monotonic() < deadline:
        time.sleep(0.1)
        now = cpu_ns(pid)
        if now != last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
    sys.exit("pointermove_cost: the program did not settle")


class Pointer:
    def __init__(self, display):
        self.d = _x.XOpenDisplay(display.encode())
        if not self.d:
            sys.exit("pointermove_cost: no connection to " + display)
        self.root = _x.XDefaultRootWindow(self.d)

    def move(self, x, y):
        _x.XWarpPointer(self.d, 0, self.root, 0, 0, 0, 0, x, y)
        _x.XSync(self.d, 0)

    def moves(self, count, pause):
        x, y = WINDOW_AT[0] + BLANK[0], WINDOW_AT[1] + BLANK[1]
        for i in range(count):
            self.move(x + i % 2, y)
            time.sleep(pause)


def start(argv, env):
    return subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(child):
    child.terminate()
    try:
        child.wait(10)
    except subprocess.TimeoutExpired:
        child.kill()
        child.wait()


def callgrind_counts(path):
    """The instructions a callgrind dump counted, and the calls of the form's MouseMove."""
    total, calls, names, wanted, current = 0, 0, {}, None, None
    with open(path) as f:
        for line in f:
            if line.startswith("summary:"):
                total = int(line.split()[1])
            m = re.match(r"c?fn=\((\d+)\)(?: (.*))?", line)
            if m:
                if m.group(2):
                    names[m.group(1)] = m.group(2).strip()
                current = m.group(1) if line.startswith("cfn") else None
                if names.get(m.group(1), "").startswith("TForm::MouseMove("):
                    wanted = m.group(1)
                continue
            if line.startswith("calls=") and current is not None and current == wanted:
                calls += int(line.split("=")[1].split()[0])
    return total, calls


def instructions(program, env, pointer, moves, folder):
    out = os.path.join(folder, "callgrind.out")
    child = start(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, program], env)
    wait_idle(child.pid, quiet=2.0)
    pointer.moves(20, 0.02)  # the pointer enters the window before the counting
    wait_idle(child.pid)
    subprocess.run(["callgrind_control", "-z", str(child.pid)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    pointer.moves(moves, 0.004)
    wait_idle(child.pid, quiet=0.5)
    subprocess.run(["callgrind_control", "-d", str(child.pid)], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    stop(child)
    dump = out + ".1"
    total, seen = callgrind_counts(dump)
    os.remove(dump)
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    return total / moves, seen


def system_calls(program, env, pointer, moves, folder):
    out = os.path.join(folder, "strace.out")
    child = start([program], env)
    wait_idle(child.pid)
    pointer.moves(20, 0.002)
    wait_idle(child.pid, quiet=0.5)
    tracer = subprocess.Popen(["strace", "-f", "-c", "-o", out, "-p", str(child.pid)],
                              stderr=subprocess.DEVNULL)
    time.sleep(0.5)  # strace has attached
    pointer.moves(moves, 0.002)
    time.sleep(0.2)
    tracer.send_signal(signal.SIGINT)
    tracer.wait()
    stop(child)
    with open(out) as f:
        total = [line for line in f if line.rstrip().endswith(" total")]
    os.remove(out)
    return int(total[0].split()[3]) / moves if total else float("nan")


def main():
    parser = argparse.ArgumentParser(usage=__doc__.split("Usage: ")[1])
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--moves", type=int, default=1000)
    parser.add_argument("programs", nargs="+")
    args = parser.parse_args()
    server, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("WAYLAND_DISPLAY", None)
    pointer = Pointer(display)
    figures = {p: {"instructions": [], "calls": [], "moves seen": []} for p in args.programs}
    try:
        with tempfile.TemporaryDirectory() as folder:
            for round_ in range(args.rounds):
                order = args.programs[round_ % len(args.programs):] + \
                    args.programs[:round_ % len(args.programs)]
                for program in order:
                    n, seen = instructions(program, env, pointer, args.moves, folder)
                    figures[program]["instructions"].append(n)
                    figures[program]["moves seen"].append(seen)
                    figures[program]["calls"].append(
                        system_calls(program, env, pointer, args.moves, folder))
    finally:
        server.terminate()
        server.wait()
    for program, f in figures.items():
        print(program)
        print("  instructions per move: %.0f (rounds: %s)" % (
            statistics.median(f["instructions"]), ", ".join("%.0f" % n for n in f["instructions"])))
        print("  system calls per move: %.2f (rounds: %s)" % (
            statistics.median(f["calls"]), ", ".join("%.2f" % n for n in f["calls"])))
        if min(f["moves seen"]) < args.moves:
            print("  the form saw only %d of %d moves in a round: figures too low" % (
                min(f["moves seen"]), args.moves))


if __name__ == "__main__":
    main()
