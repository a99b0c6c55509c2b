#!/usr/bin/env python3
"""The real shell under Xvfb, a window manager and a private session bus, driven through
WebKitWebDriver: the page renders, a command goes to the back end and back, events reach the
page in order, a shell operation off the access list is refused, a second start hands over its
paths and ends with 0, the code fetched after the first screen loads, and the page cannot be
navigated away from its own origin.

    xvfb_shell_test.py <probe program> [<drag source>]

Exits 77 (skipped) when Xvfb, dbus-run-session, a window manager or WebKitWebDriver is missing.
Screenshots and logs go to $VELMORA_SHELL_TEST_OUT (a temporary folder otherwise).
"""

import base64
import http.server
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request

SKIP = 77
NEEDED = ["Xvfb", "dbus-run-session", "openbox", "WebKitWebDriver", "xdotool", "xprop"]


# ---- outer part: a display and a session bus ---------------------------------------------------

def start_xvfb(log_path):
    """A private X server on a display number no one else holds; (None, None) when none starts."""
    log = open(log_path, "w")
    first = 100 + os.getpid() % 400
    for number in range(first, first + 40):
        if os.path.exists("/tmp/.X%d-lock" % number) or os.path.exists("/tmp/.X11-unix/X%d" % number):
            continue
        xvfb = subprocess.Popen(["Xvfb", ":%d" % number, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"],
                                stdout=subprocess.DEVNULL, stderr=log)
        for _ in range(50):
            if os.path.exists("/tmp/.X11-unix/X%d" % number) or xvfb.poll() is not None:
                break
            time.sleep(0.1)
        if xvfb.poll() is None and os.path.exists("/tmp/.X11-unix/X%d" % number):
            return str(number), xvfb
        xvfb.kill()
        xvfb.wait()
    return None, None


def outer(programs):
    missing = [tool for tool in NEEDED if shutil.which(tool) is None]
    if missing:
        print("SKIP: the shell's test under Xvfb needs " + ", ".join(missing))
        return SKIP
    out = os.environ.get("VELMORA_SHELL_TEST_OUT") or tempfile.mkdtemp(prefix="velmora-shell-")
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    home = tempfile.mkdtemp(prefix="velmora-shell-home-")
    display, xvfb = start_xvfb(os.path.join(out, "xvfb.log"))
    try:
        if display is None:
            print("SKIP: Xvfb did not start (see %s)" % os.path.join(out, "xvfb.log"))
            return SKIP
        env = dict(os.environ, DISPLAY=":" + display, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                   XDG_CACHE_HOME=os.path.join(home, "cache"), XDG_CONFIG_HOME=os.path.join(home, "config"),
                   NO_AT_BRIDGE="1", VELMORA_IDIOMA="en", VELMORA_SHELL_TEST_OUT=out)
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        # Its own process group: whatever it started goes with it if it runs out of time.
        inner_run = subprocess.Popen(["dbus-run-session", "--", sys.executable, os.path.abspath(__file__), "--inner"]
                                     + programs, env=env, start_new_session=True)
        try:
            return inner_run.wait(timeout=110)
        except subprocess.TimeoutExpired:
            os.killpg(inner_run.pid, signal.SIGKILL)
            inner_run.wait()
            print("FAIL: the test ran out of time")
            return 1
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
        shutil.rmtree(home, ignore_errors=True)


# ---- inner part: the checks --------------------------------------------------------------------

class Checks:
    def __init__(self):
        self.passed = 0
        self.failed = 0

    def check(self, name, ok, detail=""):
        print(("PASS " if ok else "FAIL ") + name + (" " + detail if detail and not ok else ""), flush=True)
        if ok:
            self.passed += 1
        else:
            self.failed += 1


class WebDriver:
    def __init__(self, port):
        self.base = "http://127.0.0.1:%d" % port
        self.session = None

    def call(self, method, path, body=None, timeout=30):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                return json.loads(response.read() or b"null").get("value")
        except urllib.error.HTTPError as e:
            return {"webdriver error": json.loads(e.read() or b"{}")}

    def start(self, binary):
        caps = {"capabilities": {"alwaysMatch": {"webkitgtk:browserOptions": {"binary": binary,
                                                                                "args": ["--automation"]}}}}
        value = self.call("POST", "/session", caps, timeout=40)
        self.session = value.get("sessionId") if isinstance(value, dict) else None
        return self.session

    def run(self, script, *args):
        return self.call("POST", "/session/%s/execute/sync" % self.session, {"script": script, "args": list(args)})

    def run_async(self, script, *args):
        return self.call("POST", "/session/%s/execute/async" % self.session, {"script": script, "args": list(args)})

    def click(self, css):
        """A click on the page's element, dispatched by the engine as a user's would be."""
        found = self.call("POST", "/session/%s/element" % self.session, {"using": "css selector", "value": css})
        if not isinstance(found, dict) or not found or "webdriver error" in found:
            return False
        element = next(iter(found.values()))
        return self.call("POST", "/session/%s/element/%s/click" % (self.session, element), {}) is None

    def screenshot(self, path):
        shot = self.call("GET", "/session/%s/screenshot" % self.session)
        if isinstance(shot, str):
            with open(path, "wb") as f:
                f.write(base64.b64decode(shot))
            return True
        return False


def wait_for(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    return predicate()


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def x(*command):
    return subprocess.run(command, capture_output=True, text=True).stdout


def main_window():
    ids = x("xdotool", "search", "--onlyvisible", "--name", "^Velmora$").split()
    return ids[0] if ids else None


# A call through the bridge, settled as {ok: answer} or {err: rejection}.
INVOKE = """
const done = arguments[arguments.length - 1];
window.__VELMORA_BRIDGE__.invoke(arguments[0], arguments[1]).then(
  (ok) => done({ ok: ok === undefined ? null : ok }), (err) => done({ err: err === undefined ? null : err }));
"""

# Posts raw call text on the message channel, as a page could; gives back the reply text.
POST_RAW = """
const done = arguments[arguments.length - 1];
window.webkit.messageHandlers.velmora.postMessage(arguments[0]).then(done, (e) => done('thrown: ' + e));
"""

# Listens, sends `quantos` events from the back end's side, and gives back what arrived.
EVENTS = """
const [evento, quantos, done] = arguments;
const bridge = window.__VELMORA_BRIDGE__;
const got = [];
bridge.listen(evento, (p) => got.push(p)).then(async (id) => {
  await bridge.invoke('emitir', { evento, quantos });
  const start = Date.now();
  while (got.length < quantos && Date.now() - start < 5000) await new Promise((r) => setTimeout(r, 20));
  await bridge.unlisten(id);
  done(got);
});
"""

# Events sent before anyone listens are held and handed over when the page listens.
HELD = """
const done = arguments[0];
const bridge = window.__VELMORA_BRIDGE__;
const got = [];
bridge.invoke('emitir', { evento: 'cedo', quantos: 3 }).then(async () => {
  const id = await bridge.listen('cedo', (p) => got.push(p.i));
  await new Promise((r) => setTimeout(r, 300));
  await bridge.unlisten(id);
  await bridge.invoke('emitir', { evento: 'cedo', quantos: 2 });
  await new Promise((r) => setTimeout(r, 300));
  done(got);
});
"""

CSP = """
const [remoteUrl, done] = arguments;
const seen = [];
document.addEventListener('securitypolicyviolation', (e) => seen.push(e.effectiveDirective + ' ' + e.blockedURI));
const remote = document.createElement('script');
remote.src = remoteUrl;
document.head.appendChild(remote);
const inline = document.createElement('script');
inline.textContent = 'window.__inline = true';
document.head.appendChild(inline);
const img = new Image();
let dataImage = false;
img.onload = () => { dataImage = true; };
img.src = 'data:image/gif;base64,R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAIBRAA7';
setTimeout(() => done({ seen, inline: window.__inline === true, dataImage }), 600);
"""


def wm_state(window):
    return x("xprop", "-id", window, "WM_STATE", "_NET_WM_STATE")


def check_window(c, out):
    window = main_window()
    c.check("window.shown", window is not None)
    if not window:
        return None
    geometry = dict(line.split("=") for line in x("xdotool", "getwindowgeometry", "--shell", window).split())
    screen = x("xdpyinfo").split("dimensions:")[1].split()[0] if shutil.which("xdpyinfo") else "1600x1000"
    sw, sh = (int(v) for v in screen.split("x"))
    size = (int(geometry["WIDTH"]), int(geometry["HEIGHT"]))
    place = (int(geometry["X"]), int(geometry["Y"]))
    c.check("window.size_1280x800", size == (1280, 800), str(size))
    c.check("window.centred", place == ((sw - 1280) // 2, (sh - 800) // 2), str(place))
    props = x("xprop", "-id", window, "_MOTIF_WM_HINTS", "_NET_WM_ICON", "WM_NORMAL_HINTS")
    motif = props.split("_MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = ")[-1].split("\n")[0].split(", ")
    c.check("window.no_system_frame", len(motif) >= 3 and motif[2] == "0x0", props[:120])
    c.check("window.icon", "_NET_WM_ICON(CARDINAL)" in props)
    c.check("window.minimum_1024x560", "minimum size: 1024 by 560" in props)
    if shutil.which("import"):
        subprocess.run(["import", "-window", "root", os.path.join(out, "screen.png")])
    return window


def check_bridge(c, wd):
    args = {"b": 1, "a": [1, "x", None], "t": "ol\u00e1 \"q\" </script>"}
    c.check("bridge.round_trip", wd.run_async(INVOKE, "eco", args) == {"ok": args})
    about = wd.run_async(INVOKE, "sobre", {})
    c.check("bridge.back_end_answers", isinstance(about, dict) and about.get("ok", {}).get("versao") == "0.1.1",
            str(about)[:200])
    error = {"erro": "abrir", "mensagem": "m"}
    c.check("bridge.rejection_value_passes_unchanged", wd.run_async(INVOKE, "recusar", {"valor": error}) == {"err": error})
    c.check("bridge.unknown_command", wd.run_async(INVOKE, "nada", {}) == {"err": "Command nada not found"})
    # Nesting no call uses is refused before it is built, and the shell lives on.
    unread = 'R"the bridge could not read the call"'
    deep = 90000
    for name, text in (("args", '{"cmd":"sobre","args":' + "[" * deep + "]" * deep + "}"),
                       ("id", '{"id":' + "{\"a\":" * deep + "1" + "}" * deep + ',"cmd":"sobre"}')):
        reply = wd.run_async(POST_RAW, text)
        c.check("bridge.refuses_deep_" + name, reply == unread, str(reply)[:200])
    after = wd.run_async(INVOKE, "sobre", {})
    c.check("bridge.answers_after_deep_calls", isinstance(after, dict) and "ok" in after, str(after)[:200])

    got = wd.run_async(EVENTS, "teste", 200)
    order = [p.get("i") for p in got] if isinstance(got, list) else got
    c.check("events.reach_the_page_in_order", order == list(range(200)), str(order)[:200])
    c.check("events.payload_text_intact", isinstance(got, list) and got and
            got[0].get("texto") == "aspas \" barra \\ </script> \u2028 ${x} ol\u00e1")
    c.check("events.held_until_listened_then_dropped", wd.run_async(HELD) == [0, 1, 2])


def check_acl(c, wd, window):
    for op in ("window|set_title", "window|set_size", "fs|read_file"):
        c.check("acl.refuses " + op, wd.run_async(INVOKE, op, {"value": "x"}) ==
                {"err": "Command %s not allowed by ACL" % op})
    # The page's own maximise button: the page loads its window module on demand (under the
    # policy) and calls the shell's operation through it.
    c.check("page.maximise_button_clicked", wd.click(".winctl button:nth-child(2)"))
    c.check("page.maximise_button_maximises", bool(wait_for(lambda: "MAXIMIZED_VERT" in wm_state(window), 3)))
    wd.click(".winctl button:nth-child(2)")
    c.check("page.maximise_button_restores", bool(wait_for(lambda: "MAXIMIZED_VERT" not in wm_state(window), 3)))
    c.check("acl.allows window|toggle_maximize", wd.run_async(INVOKE, "window|toggle_maximize", {}) == {"ok": None})
    c.check("window.maximised", bool(wait_for(lambda: "MAXIMIZED_VERT" in wm_state(window), 3)))
    wd.run_async(INVOKE, "window|toggle_maximize", {})
    c.check("window.restored", bool(wait_for(lambda: "MAXIMIZED_VERT" not in wm_state(window), 3)))


def geometry(window):
    g = dict(line.split("=") for line in x("xdotool", "getwindowgeometry", "--shell", window).split())
    return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def press_and_move(sx, sy, dx, dy):
    x("xdotool", "mousemove", str(sx), str(sy))
    time.sleep(0.2)
    x("xdotool", "mousedown", "1")
    time.sleep(0.3)
    for step in range(1, 11):
        x("xdotool", "mousemove", str(sx + dx * step // 10), str(sy + dy * step // 10))
        time.sleep(0.04)
    time.sleep(0.3)
    x("xdotool", "mouseup", "1")
    time.sleep(0.5)


def check_pointer(c, window):
    """Real pointer input on the page's title bar (its drag region) and on the window's edge."""
    wx, wy, ww, wh = geometry(window)
    bar_x, bar_y = wx + 760, wy + 20  # an empty stretch of the page's title bar
    x("xdotool", "mousemove", str(bar_x), str(bar_y), "click", "1")
    time.sleep(0.5)
    c.check("drag.click_leaves_the_window_in_place", geometry(window)[:2] == (wx, wy), str(geometry(window)))
    press_and_move(bar_x, bar_y, 100, 60)
    moved = geometry(window)
    c.check("drag.press_and_move_moves_the_window", moved[:2] == (wx + 100, wy + 60), "%s -> %s" % ((wx, wy), moved))
    x("xdotool", "mousemove", str(bar_x + 100), str(bar_y + 60), "click", "--repeat", "2", "--delay", "120", "1")
    c.check("drag.double_click_maximises", bool(wait_for(lambda: "MAXIMIZED_VERT" in wm_state(window), 3)))
    mx, my, mw, mh = geometry(window)
    time.sleep(0.8)  # a click soon after a double click would count as its third
    x("xdotool", "mousemove", str(mx + 760), str(my + 20), "click", "--repeat", "2", "--delay", "120", "1")
    c.check("drag.double_click_restores", bool(wait_for(lambda: "MAXIMIZED_VERT" not in wm_state(window), 3)))
    time.sleep(0.3)
    wx, wy, ww, wh = geometry(window)
    press_and_move(wx + ww - 2, wy + wh - 2, -400, -400)
    c.check("resize.edge_resizes_down_to_the_minimum", geometry(window)[2:] == (1024, 560), str(geometry(window)))
    press_and_move(wx + 1024 - 2, wy + 560 - 2, 100, 50)
    c.check("resize.edge_grows_the_window", geometry(window)[2:] == (1124, 610), str(geometry(window)))


# Opens the dialog and leaves its answer in window.__dialog once it settles.
OPEN_DIALOG = """
window.__dialog = undefined;
window.__VELMORA_BRIDGE__.invoke('dialog|open', { options: arguments[0] }).then(
  (ok) => { window.__dialog = { ok }; }, (err) => { window.__dialog = { err }; });
"""


def check_dialog(c, wd, out):
    folder = tempfile.mkdtemp(prefix="escolha-")
    for name in ("a file.txt", "b.txt"):
        open(os.path.join(folder, name), "w").close()
    answer = lambda: wd.run("return window.__dialog === undefined ? null : window.__dialog;")  # noqa: E731
    shown = lambda: x("xdotool", "search", "--onlyvisible", "--name", "^Escolha").split()  # noqa: E731
    try:
        wd.run(OPEN_DIALOG, {"multiple": True, "directory": False, "title": "Escolha os arquivos"})
        c.check("dialog.opens_with_its_title", bool(wait_for(shown, 5)))
        time.sleep(0.5)
        x("xdotool", "key", "ctrl+l")
        time.sleep(0.3)
        x("xdotool", "type", "--delay", "10", folder + "/")
        x("xdotool", "key", "Return")
        time.sleep(0.8)
        x("xdotool", "key", "ctrl+a")
        time.sleep(0.3)
        x("xdotool", "key", "Return")
        got = wait_for(answer, 5)
        expected = [os.path.join(folder, "a file.txt"), os.path.join(folder, "b.txt")]
        c.check("dialog.several_files_as_paths", got == {"ok": expected}, str(got))
        wd.run(OPEN_DIALOG, {"multiple": False, "directory": True, "title": "Escolha a pasta"})
        wait_for(shown, 5)
        time.sleep(0.5)
        x("xdotool", "key", "Escape")
        got = wait_for(answer, 5)
        c.check("dialog.cancelled_gives_null", got == {"ok": None}, str(got))
    finally:
        shutil.rmtree(folder, ignore_errors=True)


DROP_LISTEN = """
window.__drops = [];
for (const name of ['drag-enter', 'drag-over', 'drag-drop', 'drag-leave'])
  window.__VELMORA_BRIDGE__.listen(name, (p) => window.__drops.push([name, p]));
"""


def drag(source, target, back_out=False):
    (sx, sy), (tx, ty) = source, target
    x("xdotool", "mousemove", str(sx), str(sy))
    time.sleep(0.2)
    x("xdotool", "mousedown", "1")
    time.sleep(0.2)
    for step in range(1, 21):
        x("xdotool", "mousemove", str(sx + (tx - sx) * step // 20), str(sy + (ty - sy) * step // 20))
        time.sleep(0.03)
    time.sleep(0.3)
    x("xdotool", "mousemove", str(tx + 5), str(ty + 5))
    time.sleep(0.3)
    if back_out:
        for step in range(1, 11):
            x("xdotool", "mousemove", str(tx + (sx - tx) * step // 10), str(ty + (sy - ty) * step // 10))
            time.sleep(0.03)
        time.sleep(0.3)
    x("xdotool", "mouseup", "1")
    time.sleep(0.8)


def check_drops(c, wd, window, drag_source, out):
    folder = tempfile.mkdtemp(prefix="soltar-")
    files = [os.path.join(folder, "a file.txt"), os.path.join(folder, "p\u00e1gina.html")]
    for path in files:
        with open(path, "w") as f:
            f.write("<html><body>not the program's page</body></html>")
    source = subprocess.Popen([drag_source] + files, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        ids = wait_for(lambda: x("xdotool", "search", "--onlyvisible", "--name", "^drag-source$").split(), 5)
        if not ids:
            c.check("drop.source_window", False)
            return
        sx, sy, sw, sh = geometry(ids[0])
        wd.run(DROP_LISTEN)
        time.sleep(0.4)
        wx, wy, ww, wh = geometry(window)
        x("xdotool", "windowraise", ids[0])
        time.sleep(0.3)
        drag((sx + sw // 2, sy + sh // 2), (wx + ww // 2, wy + wh // 2))
        drops = wait_for(lambda: [d for d in (wd.run("return window.__drops;") or []) if d[0] == "drag-drop"], 5)
        names = [d[0] for d in (wd.run("return window.__drops;") or [])]
        c.check("drop.enter_and_over_before_the_drop", names[:1] == ["drag-enter"] and "drag-over" in names
                and names[-1] == "drag-drop", str(names[:3]) + "..." + str(names[-2:]))
        c.check("drop.real_paths_reach_the_page", bool(drops) and drops[0][1].get("paths") == files, str(drops)[:300])
        here = wd.run("return location.href;")
        c.check("drop.a_dropped_page_is_not_loaded", isinstance(here, str) and here.startswith("velmora://app/"), here)
        wd.run("window.__drops = [];")
        x("xdotool", "windowraise", ids[0])
        time.sleep(0.3)
        drag((sx + sw // 2, sy + sh // 2), (wx + ww // 2, wy + wh // 2), back_out=True)
        names = [d[0] for d in (wait_for(lambda: wd.run("return window.__drops;"), 3) or [])]
        c.check("drop.leaving_gives_leave_and_no_drop", names[-1:] == ["drag-leave"] and "drag-drop" not in names,
                str(names[-3:]))
    finally:
        source.terminate()
        source.wait()
        shutil.rmtree(folder, ignore_errors=True)


def check_second_start(c, wd, probe, window, out):
    wd.run("window.__abrir = null; window.__VELMORA_BRIDGE__.listen('abrir', (p) => { window.__abrir = p; });")
    time.sleep(0.3)
    wd.run_async(INVOKE, "window|minimize", {})
    c.check("window.minimised", bool(wait_for(lambda: "Iconic" in wm_state(window), 3)), wm_state(window))
    folder = tempfile.mkdtemp(prefix="segunda-")
    started = time.monotonic()
    with open(os.path.join(out, "second-start.log"), "w") as log:
        rc = subprocess.call([probe, "--apagar", "a", "/abs/b", "--x", "c"], cwd=folder, stdout=log,
                             stderr=subprocess.STDOUT, timeout=20)
    c.check("second_start.exits_0", rc == 0, "rc=%d after %.1fs" % (rc, time.monotonic() - started))
    expected = [os.path.join(folder, "a"), "/abs/b", os.path.join(folder, "c")]
    got = wait_for(lambda: wd.run("return window.__abrir;"), 5)
    c.check("second_start.paths_reach_the_page_as_abrir", got == expected, str(got))
    c.check("second_start.window_leaves_minimised", bool(wait_for(lambda: "Normal" in wm_state(window), 3)),
            wm_state(window))
    os.rmdir(folder)


class Elsewhere:
    """A web server on this machine: had the shell let the page reach another origin, it
    would have been asked for something."""

    def __init__(self):
        requests = self.requests = []

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                requests.append(self.path)
                body = b"<html><body>elsewhere</body></html>"
                self.send_response(200)
                self.send_header("Content-Type", "text/html")
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d" % self.server.server_address[1]
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def close(self):
        self.server.shutdown()
        self.server.server_close()


# The page's own files as the web view gets them: headers of the page, and a missing file.
SERVED = """
const done = arguments[0];
Promise.all([fetch('./index.html'), fetch('./assets/missing-file.js')]).then(
  ([page, missing]) => done({ type: page.headers.get('content-type'), csp: page.headers.get('content-security-policy'),
                              missing: missing.status }),
  (e) => done({ error: String(e) }));
"""


# Imports one of the page's own script files as the page would, through the program's scheme
# and under its policy.
IMPORT = """
const done = arguments[arguments.length - 1];
import(arguments[0]).then(() => done(true), (e) => done(String(e)));
"""

# Goes to the rail's n-th screen and waits until the stage holds more than the empty frame
# drawn while a screen's code is still on its way.
VISIT = """
const [n, done] = arguments;
document.querySelectorAll('.nav-b')[n].click();
const start = Date.now();
(function poll() {
  const stage = document.querySelector('.stage .screen');
  if (stage && stage.childElementCount > 0) return done(true);
  if (Date.now() - start > 10000) return done(stage ? stage.outerHTML.slice(0, 200) : 'no stage');
  setTimeout(poll, 50);
})();
"""


def check_later_code(c, wd):
    """The screens after the first, the certificate panel and each language's texts come in
    script files of their own, fetched when the page needs them: each one loads in the program,
    with no network."""
    page = os.environ.get("VELMORA_SHELL_PAGE_DIR")
    scripts = sorted(f for f in os.listdir(os.path.join(page, "assets")) if f.endswith(".js")) if page else []
    c.check("page.script_files_listed", len(scripts) > 1, str(page))
    for name in scripts:
        got = wd.run_async(IMPORT, "./assets/" + name)
        c.check("page.script_loads " + name, got is True, str(got)[:200])
    for n, screen in ((2, "espaco"), (3, "disco"), (4, "vender"), (0, "arquivos")):
        got = wd.run_async(VISIT, n)
        c.check("page.screen_shows " + screen, got is True, str(got)[:200])


def check_navigation(c, wd):
    elsewhere = Elsewhere()
    try:
        wd.run("window.__same_document = true; location.href = arguments[0];", elsewhere.url + "/page.html")
        time.sleep(0.8)
        here = wd.run("return [location.href, window.__same_document === true];")
        c.check("navigation.cross_origin_refused", isinstance(here, list) and here[0].startswith("velmora://app/")
                and here[1] is True and not elsewhere.requests, "%s %s" % (here, elsewhere.requests))
        c.check("navigation.new_window_refused",
                wd.run("return window.open(arguments[0]) === null;", elsewhere.url + "/w.html") is True)
        c.check("navigation.bridge_still_there", wd.run_async(INVOKE, "eco", {"n": 1}) == {"ok": {"n": 1}})
        csp = wd.run_async(CSP, elsewhere.url + "/x.js")
        c.check("csp.remote_script_blocked", isinstance(csp, dict) and
                any(s.startswith("script-src") and "127.0.0.1" in s for s in csp["seen"]), str(csp))
        c.check("csp.inline_script_blocked", isinstance(csp, dict) and csp["inline"] is False, str(csp))
        served = wd.run_async(SERVED)
        c.check("serving.page_carries_the_policy_with_script_hashes", isinstance(served, dict)
                and str(served.get("type")).startswith("text/html")
                and str(served.get("csp")).startswith("default-src 'self'; img-src 'self' data:;")
                and "script-src 'self' 'sha256-" in str(served.get("csp")), str(served))
        c.check("serving.missing_file_is_404", isinstance(served, dict) and served.get("missing") == 404, str(served))
        c.check("csp.data_image_shown", isinstance(csp, dict) and csp["dataImage"] is True, str(csp))
        time.sleep(0.2)
        c.check("navigation.nothing_reached_another_origin", not elsewhere.requests, str(elsewhere.requests))
    finally:
        elsewhere.close()


def guarded(c, name, check, *args):
    """A group of checks; one that fails by an exception (a driver that stops answering) is
    reported and the others still run."""
    try:
        return check(*args)
    except Exception as e:  # noqa: BLE001 - any failure of the group is its failure
        c.check(name, False, "%s: %s" % (type(e).__name__, e))
        return None


def inner(probe, drag_source):
    out = os.environ["VELMORA_SHELL_TEST_OUT"]
    c = Checks()
    procs = []
    try:
        no_display = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY")}
        lone = subprocess.run([probe], env=no_display, capture_output=True, text=True, timeout=20)
        c.check("start.without_a_display_says_so_and_ends_101", lone.returncode == 101 and
                "erro ao iniciar o Velmora: cannot open a display" in lone.stderr, lone.stderr[-300:])
        procs.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK"), 5)
        port = free_port()
        driver_log = open(os.path.join(out, "program.log"), "w")
        procs.append(subprocess.Popen(["WebKitWebDriver", "--port=%d" % port], stdout=driver_log, stderr=driver_log))
        wd = WebDriver(port)
        wait_for(lambda: wd.call("GET", "/status") is not None if _port_open(port) else False, 5)
        started = time.monotonic()
        c.check("program.starts_under_webdriver", wd.start(probe) is not None)
        if not wd.session:
            return 1
        rendered = wait_for(lambda: wd.run("const r = document.getElementById('root');"
                                           "return document.readyState === 'complete' && !!window.__VELMORA_BRIDGE__"
                                           " && r !== null && r.childElementCount > 0;") is True, 15)
        c.check("page.renders", bool(rendered), "after %.1fs" % (time.monotonic() - started))
        time.sleep(0.5)
        c.check("page.screenshot", wd.screenshot(os.path.join(out, "page.png")))
        window = guarded(c, "window", check_window, c, out)
        guarded(c, "bridge", check_bridge, c, wd)
        if window:
            guarded(c, "pointer", check_pointer, c, window)
            guarded(c, "acl", check_acl, c, wd, window)
            guarded(c, "dialog", check_dialog, c, wd, out)
            if drag_source:
                guarded(c, "drop", check_drops, c, wd, window, drag_source, out)
            guarded(c, "second_start", check_second_start, c, wd, probe, window, out)
        guarded(c, "later_code", check_later_code, c, wd)
        guarded(c, "navigation", check_navigation, c, wd)
        wd.run_async(INVOKE, "window|close", {})
        driver_log.flush()
        closed = wait_for(lambda: "probe: exit 0" in open(os.path.join(out, "program.log")).read(), 5)
        c.check("window.close_ends_the_program_with_0", bool(closed))
    finally:
        for p in reversed(procs):
            p.terminate()
            try:
                p.wait(5)
            except subprocess.TimeoutExpired:
                p.kill()
    print("%d passed, %d failed" % (c.passed, c.failed))
    return 0 if c.failed == 0 else 1


def _port_open(port):
    with socket.socket() as s:
        return s.connect_ex(("127.0.0.1", port)) == 0


if __name__ == "__main__":
    if len(sys.argv) in (3, 4) and sys.argv[1] == "--inner":
        sys.exit(inner(sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else None))
    if len(sys.argv) not in (2, 3):
        print(__doc__)
        sys.exit(2)
    sys.exit(outer([os.path.abspath(a) for a in sys.argv[1:]]))
