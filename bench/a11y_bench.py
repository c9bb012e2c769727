"""The screen-reader bridge on the real window, on a virtual X server and a D-Bus session of
its own: the time from IsEnabled turned on to the application's appearance on the desktop
(the first time, which also starts the accessibility bus, and again once it runs), and the
CPU time a click on a swatch costs the program with the bridge serving and a reader
listening, against the same clicks with the setting off. Medians over the rounds.
Usage: tests/a11y/session.sh /usr/bin/python3 bench/a11y_bench.py PROGRAM [ROUNDS]"""
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "a11y"))
import atspisession as s  # noqa: E402
import xwindow as xw  # noqa: E402
from gi.repository import GLib  # noqa: E402

SWATCHES = [(78, 147), (78, 162)]  # Yellow and Green of the first chart
CLICKS = 200


def main_thread_ns(pid):
    with open("/proc/%d/task/%d/schedstat" % (pid, pid)) as f:
        return int(f.read().split()[0])


def idle_ns(pid):
    """The main thread's CPU time once it has stopped working for a while."""
    last = main_thread_ns(pid)
    while True:
        s.pump(0.1)
        now = main_thread_ns(pid)
        if now == last:
            return now
        last = now


def appearance_ms(present):
    """Turns IsEnabled on and waits, hearing the desktop, until `present()`."""
    started = time.monotonic()
    s.set_status("IsEnabled", True)
    context = GLib.MainContext.default()
    end = started + s.LIMIT
    while not present():
        context.iteration(False)
        if time.monotonic() > end:
            raise AssertionError("the application did not appear")
        time.sleep(0.0005)
    return (time.monotonic() - started) * 1000


def click_us(x, program, window):
    before = idle_ns(program.pid)
    for i in range(CLICKS):
        x.click(window, *SWATCHES[i % 2])
        s.pump()
    return (idle_ns(program.pid) - before) / CLICKS / 1000


def main():
    program_path = sys.argv[1]
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 9
    x = xw.Server()
    program = s.start([program_path], env=x.env())
    window = x.wait_for_window(program.pid)
    xw.settle(x, window)
    events = s.Events("object:children-changed", "object:text-changed")
    present = lambda: s.application("Ohmerly") is not None  # noqa: E731
    off, on, first, again = [], [], None, []
    for r in range(rounds):
        off.append(click_us(x, program, window))
        ms = appearance_ms(present)
        if first is None:
            first = ms
        else:
            again.append(ms)
        on.append(click_us(x, program, window))
        s.set_status("IsEnabled", False)
        s.wait_for(lambda: not present(), "the withdrawal")
        events.take()
    print("IsEnabled to appearance, first (starts the bus): %.1f ms" % first)
    print("IsEnabled to appearance, again: median %.1f ms over %d" % (
        statistics.median(again), len(again)))
    print("CPU a click costs the program: off %.1f us, on %.1f us (medians over %d rounds of %d)" % (
        statistics.median(off), statistics.median(on), rounds, CLICKS))
    program.kill()


if __name__ == "__main__":
    main()
