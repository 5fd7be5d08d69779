"""Types a nickname and chat posts into the real game window through a Korean input method, as a
player does, and checks what the database stored. Runs its own X server, message bus and input
method, so that it touches nothing of the desktop's.

Usage: input_method_test.py HASOL HASOL_ADMIN ibus|fcitx5
"""

import glob
import json
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SKIPPED = 77  # ctest's SKIP_RETURN_CODE
PROGRAMS = ["Xvfb", "dbus-launch", "dbus-send", "xdotool"]
# Each input method's programs, and the files of its Hangul engine.
METHODS = {
    "ibus": (["ibus-daemon", "ibus"], "ibus-hangul", ["/usr/libexec/ibus-engine-hangul"]),
    "fcitx5": (["fcitx5"], "fcitx5-hangul", ["/usr/lib/*/fcitx5/hangul.so"]),
}
# The game's picture, and where it shows what the test presses.
PICTURE = (720, 1280)
START_BUTTON = (360, 1114)
DATE_PANEL_CLOSE = (650, 431)
CHAT_TICKER = (343, 545)
CHAT_INPUT = (292, 1050)
CHAT_SEND = (617, 1050)
CHAT_CLOSE = (657, 211)
SETTINGS = (688, 545)
COUPON_BUTTON = (360, 822)
COUPON_INPUT = (360, 561)
COUPON_CHECK = (360, 721)
INTRO_SECONDS = 20


def missing_programs(method):
    programs, engine, files = METHODS[method]
    missing = [name for name in PROGRAMS + programs if shutil.which(name) is None]
    if not all(glob.glob(pattern) for pattern in files):
        missing.append(engine)
    return missing


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as file:
        file.write(text)


# fcitx5's group holds the Latin keyboard and Hangul, and a new field starts in Hangul.
FCITX_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=hangul

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=hangul
Layout=

[GroupOrder]
0=Default
"""
FCITX_CONFIG = "[Behavior]\nActiveByDefault=True\nShareInputState=No\n"


class Desktop:
    """An X server with a message bus and the input method on it; everything ends with it."""

    def __init__(self, folder, method):
        self.method = method
        self.processes = []
        self.bus_pid = None
        home = os.path.join(folder, "home")
        config = os.path.join(home, ".config")
        runtime = os.path.join(folder, "runtime")
        os.makedirs(runtime, mode=0o700)
        # The input method starts each field in Hangul mode, as a player who writes Korean sets it.
        write(os.path.join(config, "glib-2.0", "settings", "keyfile"),
              "[org/freedesktop/ibus/engine/hangul]\ninitial-input-mode='hangul'\n")
        write(os.path.join(config, "fcitx5", "profile"), FCITX_PROFILE)
        write(os.path.join(config, "fcitx5", "config"), FCITX_CONFIG)
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": home,
            "XDG_CONFIG_HOME": config,
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": runtime,
            "GSETTINGS_BACKEND": "keyfile",
            "LANG": "C.UTF-8",
        }
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        read, write = os.pipe()
        # A screen a little larger than the picture, so that the window shows it at its own size.
        self._spawn(["Xvfb", "-displayfd", str(write), "-nolisten", "tcp", "-screen", "0",
                     "800x1400x24"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as displayfd:
            display = displayfd.readline().strip()
        if not display:
            raise RuntimeError("Xvfb did not start")
        self.env["DISPLAY"] = ":" + display

        bus = subprocess.run(["dbus-launch", "--sh-syntax"], env=self.env, check=True,
                             capture_output=True, text=True).stdout
        for line in bus.splitlines():
            if "=" not in line:
                continue
            name, value = line.rstrip(";").split("=", 1)
            value = value.strip("'")
            if name == "DBUS_SESSION_BUS_ADDRESS":
                self.env[name] = value
            elif name == "DBUS_SESSION_BUS_PID":
                self.bus_pid = int(value)

        deadline = time.monotonic() + 30
        if self.method == "ibus":
            self._spawn(["ibus-daemon", "--xim", "--panel=disable", "--emoji-extension=disable"])
            ready = ["ibus", "engine", "hangul"]
        else:
            self._spawn(["fcitx5", "--disable=classicui,kimpanel,notificationitem,wayland,"
                         "waylandim,ibusfrontend,fcitx4frontend,xim"])
            ready = ["dbus-send", "--session", "--print-reply", "--dest=org.fcitx.Fcitx5",
                     "/controller", "org.fcitx.Fcitx.Controller1.State"]
        while self.run(ready).returncode != 0:
            if time.monotonic() > deadline:
                raise RuntimeError(f"{self.method} did not start with the hangul engine")
            time.sleep(0.3)

    def _spawn(self, command, **options):
        self.processes.append(subprocess.Popen(command, env=self.env, start_new_session=True,
                                               stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL, **options))
        return self.processes[-1]

    def run(self, command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True)

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGTERM)
                try:
                    process.wait(timeout=10)
                except subprocess.TimeoutExpired:
                    os.killpg(process.pid, signal.SIGKILL)
                    process.wait()
        if self.bus_pid is not None:
            try:
                os.kill(self.bus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass


class Game:
    def __init__(self, desktop, program, data, log):
        self.desktop = desktop
        module = "ibus" if desktop.method == "ibus" else "fcitx"
        env = dict(desktop.env, SDL_IM_MODULE=module, SDL_AUDIODRIVER="dummy")
        self.log = open(log, "w", encoding="utf-8")
        self.process = subprocess.Popen([program, "--data", data], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT, start_new_session=True)
        desktop.processes.append(self.process)
        deadline = time.monotonic() + 60
        while True:
            found = desktop.run(["xdotool", "search", "--onlyvisible", "--pid",
                                 str(self.process.pid)]).stdout.split()
            if found:
                self.window = found[0]
                break
            if self.process.poll() is not None or time.monotonic() > deadline:
                raise RuntimeError("the game's window did not open")
            time.sleep(0.3)
        geometry = desktop.run(["xdotool", "getwindowgeometry", "--shell", self.window]).stdout
        size = dict(line.split("=") for line in geometry.split())
        width, height = int(size["WIDTH"]), int(size["HEIGHT"])
        self.scale = min(width / PICTURE[0], height / PICTURE[1])
        self.offset = ((width - PICTURE[0] * self.scale) / 2, (height - PICTURE[1] * self.scale) / 2)
        self.xdotool("windowfocus", "--sync", self.window)

    def xdotool(self, *arguments):
        result = self.desktop.run(["xdotool", *arguments])
        if result.returncode != 0:
            raise RuntimeError(f"xdotool {' '.join(arguments)}: {result.stderr.strip()}")

    def click(self, point):
        x = round(self.offset[0] + point[0] * self.scale)
        y = round(self.offset[1] + point[1] * self.scale)
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "click", "1")
        time.sleep(0.8)

    def tap(self, point):
        """Presses and releases at once, as a touchpad's tap does: the game sees both in one frame."""
        x = round(self.offset[0] + point[0] * self.scale)
        y = round(self.offset[1] + point[1] * self.scale)
        self.xdotool("mousemove", "--window", self.window, str(x), str(y), "mousedown", "1",
                     "mouseup", "1")
        time.sleep(0.8)

    def type_keys(self, keys):
        """Presses the keys of a Latin keyboard, one by one, as a player does."""
        self.xdotool("type", "--delay", "120", keys)
        time.sleep(0.5)

    def key(self, name):
        self.xdotool("key", name)
        time.sleep(0.3)


def stored(database, path):
    """What the game's database holds at `path`, or None."""
    if not os.path.exists(database):
        return None
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as db:
        row = db.execute("SELECT value FROM tree WHERE path = ?", (path,)).fetchone()
    return json.loads(row[0]) if row else None


def names(database):
    if not os.path.exists(database):
        return []
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as db:
        rows = db.execute("SELECT value FROM tree WHERE path LIKE '/users/%/username/name/'")
        return [json.loads(value) for (value,) in rows]


def coupons(database):
    """Which forum coupons the player has had, by position."""
    if not os.path.exists(database):
        return []
    with sqlite3.connect(f"file:{database}?mode=ro", uri=True) as db:
        row = db.execute("SELECT value FROM tree WHERE path LIKE '/users/%/73_cafe_coupon/'")
        found = row.fetchone()
    return [int(part) for part in json.loads(found[0]).split(",")] if found else []


def wait_for(what, read, expected, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if expected(read()):
            return
        time.sleep(0.3)
    raise AssertionError(f"{what}: found {read()!r}")


def main():
    program, admin, method = sys.argv[1], sys.argv[2], sys.argv[3]
    missing = missing_programs(method)
    if missing:
        print(f"skipped: {', '.join(missing)} not installed (the test group of "
              "tools/setup/packages.txt has them)")
        return SKIPPED

    with tempfile.TemporaryDirectory() as folder:
        desktop = Desktop(folder, method)
        try:
            data = os.path.join(folder, "data")
            database = os.path.join(data, "hasol.db")
            game = Game(desktop, program, data, os.path.join(folder, "game.log"))
            # The title takes taps once it has faded in; more taps on the intro are lost.
            for _ in range(3):
                time.sleep(1.5)
                game.click(START_BUTTON)
            time.sleep(INTRO_SECONDS + 3)
            # "dydrkagks" on a Korean keyboard composes 용감한; enter closes the last syllable.
            game.type_keys("dydrkagks")
            game.key("Return")
            wait_for("the nickname typed through the input method", lambda: names(database),
                     lambda found: found == ["용감한"])

            game.click(DATE_PANEL_CLOSE)
            game.click(CHAT_TICKER)
            # The log's last post, after its place.
            post = lambda: (stored(database, "/Chat/Message/") or "").rsplit("</color>]", 1)[-1]
            # Digits, blanks and marks close the syllable before them and stand where typed.
            game.click(CHAT_INPUT)
            game.type_keys("3 dkssud 12?")  # 3 안녕 12?
            game.key("Return")
            wait_for("a chat post of digits, blanks and marks", post,
                     lambda found: found == "용감한 : 3 안녕 12?")
            # A tap on the button that sends takes the syllable being composed along, and the input
            # method starts the next post afresh.
            game.click(CHAT_INPUT)
            game.type_keys("dkssud")  # 안녕, with 녕 still being composed
            game.tap(CHAT_SEND)
            wait_for("a post sent by a tap while a syllable was composed", post,
                     lambda found: found == "용감한 : 안녕")
            game.type_keys("gk")  # 하
            game.key("Return")
            wait_for("the post typed after the tap", post, lambda found: found == "용감한 : 하")
            # Backspace inside a syllable takes its last letter, not the syllable before.
            game.click(CHAT_INPUT)
            game.type_keys("dkssudq")  # 안녕ㅂ
            game.key("BackSpace")
            game.key("Return")
            wait_for("a chat post with backspace in a syllable", post,
                     lambda found: found == "용감한 : 안녕")

            # The same in the coupon box: a code tapped away while composed leaves nothing in the
            # input method for the next one.
            desktop.run([admin, "--data", data, "set", "CouponCode/coupon_11", '"하솔전"'])
            game.click(CHAT_CLOSE)
            game.click(SETTINGS)
            game.click(COUPON_BUTTON)
            game.type_keys("dkssud")  # 안녕, too short to be looked up
            game.tap(COUPON_CHECK)
            game.click(COUPON_INPUT)
            game.type_keys("gkthfwjs")  # 하솔전
            game.key("Return")
            wait_for("the forum coupon typed after a tap", lambda: coupons(database),
                     lambda found: found[:1] == [1])
        except BaseException:
            log = os.path.join(folder, "game.log")
            if os.path.exists(log):
                with open(log, encoding="utf-8", errors="replace") as lines:
                    sys.stderr.write(lines.read()[-4000:])
            raise
        finally:
            desktop.close()
    print(f"{method} typed the nickname and the chat posts exactly")
    return 0


if __name__ == "__main__":
    sys.exit(main())
