#!/usr/bin/env python3
"""Start-up benchmark of the shell, under Xvfb with a window manager and a private session bus.

    startup.py <shell probe> <bare web view> [runs]

For each program, after one warm-up run: the time from exec to the page's first render (the
probe marks it when the real page sends `definir_idioma`, which it does right after its first
render; the bare view when its page has painted once), and the resident memory one second later
of the program and of the web view's helper processes together. Prints medians and the ratios
against the bare view. Nothing is asserted."""

import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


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


def tree_rss_kib(pid):
    total, todo = 0, [pid]
    while todo:
        p = todo.pop()
        total += rss_kib(p)
        todo.extend(children(p))
    return total


def one_run(command, marker, env):
    started = time.monotonic_ns()
    proc = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    rendered = None
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        line = proc.stdout.readline()
        if not line:
            break
        if line.startswith(marker):
            rendered = int(line.split()[-1])
            break
    time.sleep(1.0)
    own, total = rss_kib(proc.pid), tree_rss_kib(proc.pid)
    proc.terminate()
    try:
        proc.wait(5)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    if rendered is None:
        raise RuntimeError("%s never rendered" % command[0])
    return (rendered - started) / 1e6, own, total


def measure(name, command, marker, env, runs):
    one_run(command, marker, env)  # warm-up: shared libraries and fonts into the page cache
    samples = [one_run(command, marker, env) for _ in range(runs)]
    ms = statistics.median(s[0] for s in samples)
    own = statistics.median(s[1] for s in samples)
    total = statistics.median(s[2] for s in samples)
    print("%-28s first render %7.0f ms   memory: program %6.1f MiB, with web view processes %6.1f MiB"
          % (name, ms, own / 1024, total / 1024))
    return ms, own, total


def inner(probe, bare, runs):
    env = dict(os.environ)
    wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(0.5)
    try:
        print("start-up, median of %d runs after one warm-up" % runs)
        shell = measure("velmora shell (real page)", [probe], "probe: definir_idioma at", env, runs)
        ref = measure("bare WebKitGTK view", [bare], "bare: rendered at", env, runs)
        print("ratio shell / bare: first render %.2f, program memory %.2f, total memory %.2f"
              % (shell[0] / ref[0], shell[1] / ref[1], shell[2] / ref[2]))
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
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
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
