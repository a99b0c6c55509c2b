#!/usr/bin/env python3
"""Start-up benchmark of the shell, under Xvfb with a window manager and a private session bus.

    startup.py <shell probe> <bare web view> [runs]

For each program, after one warm-up run, the two taking turns: the time from exec to the page's
first render and the processor time the program and its web view processes spent until then
(the probe marks it when the real page sends `definir_idioma`, which it does right after its first
render; the bare view when its page has painted once), and the resident memory one second later
of the program and of the web view's helper processes together. Prints medians and the ratios
against the bare view, then PASS or FAIL for the first render against the 1.2x target. A run in
which a program ends early, never renders, or is gone when its memory is read fails the whole
benchmark (exit 1), and so does a ratio above the target: figures of work that did not happen
are never printed as a result."""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

TARGET = 1.2


class BenchError(Exception):
    pass


def children(pid):
    out = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % entry) as f:
                fields = f.read().rsplit(")", 1)[1].split()
            if int(fields[1]) == pid:
                out.append(int(entry))
        except OSError:
            pass
    return out


def rss_kib(pid):
    try:
        with open("/proc/%d/status" % pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ms(pid):
    """User and system time of the process and of its children it has waited for."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return sum(int(v) for v in fields[11:15]) * 1000 / TICKS
    except OSError:
        return 0


def tree(pid):
    out, todo = [], [pid]
    while todo:
        p = todo.pop()
        out.append(p)
        todo.extend(children(p))
    return out


def tree_rss_kib(pid):
    return sum(rss_kib(p) for p in tree(pid))


def one_run(command, marker, env):
    started = time.monotonic_ns()
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    rendered = None
    seen = []
    # A program that hangs without a word is ended, so the read below returns.
    watchdog = threading.Timer(30, proc.kill)
    watchdog.start()
    while True:
        line = proc.stdout.readline()
        if not line:
            break
        seen.append(line.rstrip())
        if line.startswith(marker):
            rendered = int(line.split()[-1])
            break
    try:
        # What the program and its web view processes spent to get there: it moves less than
        # the wall time with the load the rest of the machine puts on the cores.
        cpu = sum(cpu_ms(p) for p in tree(proc.pid))
        watchdog.cancel()
        if rendered is None:
            raise BenchError("%s never rendered (no \"%s\" line); it printed: %s"
                             % (command[0], marker, " | ".join(seen[-5:]) or "nothing"))
        time.sleep(1.0)
        if proc.poll() is not None:
            raise BenchError("%s ended (%d) before its memory was read" % (command[0], proc.returncode))
        own, total = rss_kib(proc.pid), tree_rss_kib(proc.pid)
        helpers = len(children(proc.pid))
        if own == 0 or helpers == 0:
            raise BenchError("%s has no web view process to measure (%d helpers)" % (command[0], helpers))
    finally:
        proc.terminate()
        try:
            proc.wait(5)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return (rendered - started) / 1e6, own, total, cpu


def report(name, samples):
    ms, own, total, cpu = (statistics.median(s[i] for s in samples) for i in range(4))
    print("%s\n  first render %6.0f ms (runs: %s)\n  processor time until then %6.0f ms\n"
          "  memory: program %6.1f MiB, with web view processes %6.1f MiB"
          % (name, ms, " ".join("%.0f" % s[0] for s in samples), cpu, own / 1024, total / 1024))
    return ms, own, total, cpu


def load_average():
    return "%.1f %.1f %.1f" % os.getloadavg()


def inner(probe, bare, runs):
    env = dict(os.environ)
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        print("start-up, median of %d runs after one warm-up; load average %s" % (runs, load_average()))
        shell_run = lambda: one_run([probe], "probe: definir_idioma at", env)
        bare_run = lambda: one_run([bare], "bare: rendered at", env)
        # Warm-up: shared libraries and fonts into the page cache. Then the two programs take
        # turns, so a burst of load elsewhere on the machine hits both alike.
        shell_run()
        bare_run()
        shell_samples, bare_samples = [], []
        for _ in range(runs):
            shell_samples.append(shell_run())
            bare_samples.append(bare_run())
        shell = report("velmora shell (real page)", shell_samples)
        ref = report("bare WebKitGTK view", bare_samples)
        ratio = shell[0] / ref[0]
        print("ratio shell / bare: first render %.2f, processor time %.2f, program memory %.2f, total memory %.2f"
              % (ratio, shell[3] / ref[3], shell[1] / ref[1], shell[2] / ref[2]))
        print("load average after: %s" % load_average())
        verdict = "PASS" if ratio <= TARGET else "FAIL"
        print("%s: first render %.2fx the bare view (target %.1fx)" % (verdict, ratio, TARGET))
        return 0 if verdict == "PASS" else 1
    except BenchError as e:
        print("FAIL: %s" % e)
        return 1
    finally:
        wm.terminate()
        wm.wait()


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "--inner":
        return inner(sys.argv[2], sys.argv[3], int(sys.argv[4]))
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    for tool in ("Xvfb", "dbus-run-session", "openbox"):
        if not shutil.which(tool):
            print("the benchmark needs %s" % tool)
            return 1
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 7
    home = tempfile.mkdtemp(prefix="velmora-bench-")
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                            pass_fds=[write_fd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    try:
        display = os.read(read_fd, 16).decode().strip()
        env = dict(os.environ, DISPLAY=":" + display, HOME=home, XDG_DATA_HOME=home + "/data",
                   XDG_CACHE_HOME=home + "/cache", NO_AT_BRIDGE="1", VELMORA_IDIOMA="en")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner",
                                os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2]), str(runs)], env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
