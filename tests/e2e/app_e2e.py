#!/usr/bin/env python3
"""End-to-end tests of TitleComposer.exe, driven only as a seller drives it.

Each test starts a fresh copy of the program under Wine on the X display
(DISPLAY), from a folder of its own (so that files beside the program, such as
"违规词.txt", are the test's), and reaches it only through X input (xdotool for
the mouse and the keys, xclip for the clipboard) and what a user can see or take
away: the clipboard, windows on the screen, exit codes, the screen itself. Each
test saves a screenshot into the output folder.

    app_e2e.py --exe TitleComposer.exe --probe e2e_probe.exe --titlegen titlegen.exe
               --wine-run build/win64/wine-run --out DIR [TEST ...]

The main window stands at (50, 50): a control's screen point is its place in
the window plus (50, 50). The program keeps its working state in the Wine
prefix's application-data folder; a test's copy starts without one unless the
test starts it again over what an earlier copy kept. The X keyboard focus follows the pointer (there is no
window manager), so keys go to the window under the pointer.
"""
import argparse
import glob
import os
import re
import shutil
import subprocess
import struct
import sys
import tempfile
import time
import traceback
import zlib

WINDOW_X = 50
WINDOW_Y = 50
# The caption's buttons, right to left from the close button, at their middles
# in the window of the default size.
CLOSE_BUTTON = (650 - 5 - 12 - 28 + 14, 7 + 9)
MAXIMISE_BUTTON = (650 - 5 - 12 - 28 * 2 + 14, 7 + 9)
CAPTION_MENU_BUTTON = (650 - 5 - 12 - 28 * 4 + 14, 7 + 9)
TITLE = "标题组合器"
# The root-word list's menu, top first.
ROOT_WORD_MENU = ["撤销", "重做", "粘贴词根", "词根优化", "修改权重", "增加词根", "复制所有", "权重归一", "删除选中",
                  "删除含违规词的词根", "清空列表"]


def run(*command, check=True, input_text=None, timeout=30):
    return subprocess.run(command, check=check, input=input_text, capture_output=True, text=True,
                          timeout=timeout)


class Screen:
    """The mouse, the keys, the clipboard and pictures of the X display."""

    @staticmethod
    def move(x, y):
        # --sync waits until the pointer has moved, for seconds when it stands there already.
        out = run("xdotool", "getmouselocation", "--shell").stdout
        here = dict(line.split("=", 1) for line in out.split() if "=" in line)
        if (here.get("X"), here.get("Y")) == (str(x), str(y)):
            return
        run("xdotool", "mousemove", "--sync", str(x), str(y))
        time.sleep(0.15)

    @staticmethod
    def click(x, y, button=1, keys=None):
        Screen.move(x, y)
        if keys:
            run("xdotool", "keydown", keys)
        run("xdotool", "click", str(button))
        if keys:
            run("xdotool", "keyup", keys)
        time.sleep(0.3)

    @staticmethod
    def clicks(x, y, count):
        """A double (2) or triple (3) click, as quick as a hand makes it."""
        Screen.move(x, y)
        run("xdotool", "click", "--repeat", str(count), "--delay", "80", "1")
        time.sleep(0.3)

    @staticmethod
    def key(*names):
        run("xdotool", "key", "--delay", "60", *names)
        time.sleep(0.3)

    @staticmethod
    def type(text):
        run("xdotool", "type", "--delay", "30", "--", text)
        time.sleep(0.3)

    @staticmethod
    def set_clipboard(text):
        # xclip stays behind to serve the selection until another owner takes
        # it: it must not keep our output open.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"), check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.2)

    @staticmethod
    def set_clipboard_picture():
        """A 1 x 1 PNG picture alone on the clipboard: no text."""
        def chunk(kind, data):
            return (struct.pack(">I", len(data)) + kind + data +
                    struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
        png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 2, 0, 0, 0)) +
               chunk(b"IDAT", zlib.compress(b"\x00\xff\x00\x00")) + chunk(b"IEND", b""))
        subprocess.run(["xclip", "-selection", "clipboard", "-t", "image/png", "-i"], input=png, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.2)

    @staticmethod
    def clipboard():
        """The clipboard's text with CR LF line ends (X passes them on as LF)."""
        result = run("xclip", "-selection", "clipboard", "-o", check=False)
        text = result.stdout if result.returncode == 0 else ""
        return text.replace("\r\n", "\n").replace("\n", "\r\n")

    @staticmethod
    def windows(name):
        result = run("xdotool", "search", "--onlyvisible", "--name", name, check=False)
        return [w for w in result.stdout.split() if w]

    @staticmethod
    def geometry(window):
        out = run("xdotool", "getwindowgeometry", "--shell", window).stdout
        values = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

    @staticmethod
    def shot(path):
        run("import", "-window", "root", path)

    @staticmethod
    def pixel(path, x, y):
        """The (r, g, b) of one pixel of a screenshot."""
        out = run("convert", path, "-crop", f"1x1+{x}+{y}", "-depth", "8", "txt:-").stdout
        colour = out.splitlines()[-1].split("(")[1].split(")")[0].split(",")
        return tuple(int(float(c)) for c in colour[:3])


def red_pixels(path, x, y, width, height):
    """How many pixels of the area are clearly red (text drawn in red)."""
    out = run("convert", path, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "txt:-").stdout
    count = 0
    for line in out.splitlines()[1:]:
        r, g, b = (int(float(c)) for c in line.split("(")[1].split(")")[0].split(",")[:3])
        count += r > 150 and g < 90 and b < 90
    return count


def dismiss(title, seconds=10):
    """Closes the message box of that title with Esc (keys go to the window under the pointer)."""
    box = wait_for(lambda: Screen.windows(title), seconds, f"the box {title}")[0]
    x, y, w, h = Screen.geometry(box)
    Screen.move(x + w // 2, y + h // 2)
    Screen.key("Escape")
    wait_for(lambda: not Screen.windows(title), seconds, f"the box {title} to close")


def wait_for(predicate, seconds, what):
    deadline = time.time() + seconds
    while time.time() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.2)
    raise AssertionError(f"timed out waiting for {what}")


class App:
    """One copy of the program, started from a folder of its own."""

    def __init__(self, suite, files=None):
        self.suite = suite
        self.folder = tempfile.mkdtemp(prefix="tc-e2e-")
        self.exe = os.path.join(self.folder, "TitleComposer.exe")
        shutil.copy(suite.exe, self.exe)
        for name, data in (files or {}).items():
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(data)
        self.process = None

    def start(self, wait=True, kept_state=False):
        """Starts the program; without kept_state, as on a machine where it never ran."""
        if not kept_state:
            shutil.rmtree(self.suite.state_folder(), ignore_errors=True)
        self.process = subprocess.Popen([self.suite.wine_run, self.exe], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        if wait:
            wait_for(lambda: Screen.windows(TITLE), 40, "the main window")
            time.sleep(1.0)  # the opening animation
        return self

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.kill()
            self.process.wait(timeout=20)
        shutil.rmtree(self.folder, ignore_errors=True)

    def path(self, name):
        """A file of the program's folder, as Windows names it."""
        return "Z:" + os.path.join(self.folder, name).replace("/", "\\")

    # ---- The main window's controls, at their screen points ----
    @staticmethod
    def at(x, y):
        return WINDOW_X + x, WINDOW_Y + y

    def click(self, x, y, button=1, keys=None):
        Screen.click(*self.at(x, y), button=button, keys=keys)

    def list_row(self, row):
        """The middle of a root-word row's word cell (the list at (10, 158), 237 x 300,
        its header and rows as tall as the 12-pixel 微软雅黑 makes them)."""
        header = 22
        height = 20
        return self.at(10 + 2 + 37 + 48, 158 + 2 + header + (row - 1) * height + height // 2)

    def root_word_menu(self, item):
        """Opens the root-word list's menu and chooses the item (its text in ROOT_WORD_MENU)."""
        x, y = self.at(120, 300)
        Screen.click(x, y, button=3)
        time.sleep(0.5)
        # Rows are 22 pixels with a 3-pixel separator between every two, from 8
        # below the popup's top; the popup opens at the pointer.
        Screen.click(x + 60, y + 8 + ROOT_WORD_MENU.index(item) * 25 + 11)
        time.sleep(0.5)

    def copy_all(self):
        Screen.set_clipboard("")
        self.root_word_menu("复制所有")
        return Screen.clipboard()

    def list_keys(self, *keys):
        """Keys pressed with the pointer over the root-word list."""
        Screen.move(*self.at(120, 300))
        Screen.key(*keys)
        time.sleep(0.3)

    def close_warning(self):
        """Closes the warning box that must be open ("提示信息：") with its 确认 button."""
        box = wait_for(lambda: Screen.windows("提示信息"), 10, "the warning")
        x, y, w, h = Screen.geometry(box[0])
        Screen.click(x + w - 48, y + h - 24)
        wait_for(lambda: not Screen.windows("提示信息"), 10, "the warning to close")

    def paste_words(self, words):
        """Root words onto the list by Ctrl+V over it."""
        Screen.set_clipboard(as_lines(words))
        Screen.move(*self.at(120, 300))
        Screen.key("ctrl+v")

    def enter_main_words(self, text, typed=""):
        """Into the main-word box: text pasted (the keyboard here types no Chinese), then typed."""
        self.click(120, 100)
        Screen.key("ctrl+a", "Delete")
        if text:
            Screen.set_clipboard(text)
            Screen.key("ctrl+v")
        if typed:
            Screen.type(typed)

    def start_button(self):
        self.click(349 + 45, 463 + 27)  # 开始组合 / 停止组合

    def results(self):
        """The titles 复制结果 puts on the clipboard; with none in the box it says so instead."""
        Screen.set_clipboard("")
        self.click(450 + 45, 463 + 27)
        text = Screen.clipboard()
        if not text:
            dismiss("提示信息")
        return [line for line in text.split("\r\n") if line]

    def wait_for_results(self, count, seconds=20):
        return wait_for(lambda: (lambda titles: titles if len(titles) >= count else None)(self.results()),
                        seconds, f"{count} titles")


def weighted_words(count):
    return [(f"词根{i:02d}", str(1 + (i * 7) % 90)) for i in range(1, count + 1)]


def check_titles(titles, main_words):
    """Each title unique, 58-60 GBK bytes long and holding one of the main words."""
    assert len(set(titles)) == len(titles), "a title came twice"
    for title in titles:
        assert 58 <= len(title.encode("gbk")) <= 60, f"{title!r} is {len(title.encode('gbk'))} bytes"
        assert any(word in title for word in main_words), f"{title!r} holds no main word"


def as_lines(words):
    return "".join(f"{word}\t{weight}\r\n" for word, weight in words)


# ---- The tests ----

def test_second_copy_shows_the_first_and_leaves(suite):
    first = suite.app().start()
    suite.minimise()
    wait_for(lambda: suite.minimised() or None, 10, "the window minimised")
    second = App(suite)
    try:
        second.start(wait=False)
        code = second.process.wait(timeout=30)
        assert code == 0, f"the second copy ended with {code}"
        assert len(Screen.windows(TITLE)) == 1, "one main window is on the screen"
        assert first.process.poll() is None, "the first copy still runs"
        wait_for(lambda: not suite.minimised() or None, 10, "the first copy's window restored")
        suite.shot("second_copy")
    finally:
        second.stop()
    first.stop()
    third = suite.app().start()  # once the first has ended, a new copy starts
    suite.shot("after_first_ended")
    third.stop()


def test_ctrl_v_over_the_list_pastes(suite):
    app = suite.app().start()
    words = weighted_words(40)
    Screen.set_clipboard(as_lines(words))
    Screen.move(*app.at(120, 300))
    Screen.key("ctrl+v")
    time.sleep(0.5)
    suite.shot("ctrl_v_paste")
    copied = app.copy_all()
    assert copied == as_lines(words), f"复制所有 gave {copied[:200]!r}"
    # Elsewhere, Ctrl+V pastes nothing.
    Screen.set_clipboard("别处\t5\r\n")
    Screen.move(*app.at(400, 300))
    Screen.key("ctrl+v")
    assert app.copy_all() == as_lines(words)


def test_list_shortcuts_act_only_when_the_keys_are_the_lists(suite):
    app = suite.app().start()
    words = weighted_words(5)
    app.paste_words(words)
    assert app.copy_all() == as_lines(words)
    # The weight dialog is open: its Ctrl+Z and Ctrl+V leave the list alone. (Ctrl+Z first: a
    # paste reaching the list would be a step that a later Ctrl+Z took back.)
    app.root_word_menu("增加词根")
    dialog = wait_for(lambda: Screen.windows("增加词根"), 20, "the add dialog")[0]
    Screen.set_clipboard("别的\t3\r\n")
    app.list_keys("ctrl+z", "ctrl+v")
    suite.shot("dialog_open")
    x, y, w, h = Screen.geometry(dialog)
    Screen.click(x + w - 25, y + 16)  # the dialog's close button
    wait_for(lambda: not Screen.windows("增加词根"), 20, "the dialog to close")
    assert app.copy_all() == as_lines(words), "a key of the dialog reached the list"
    # The main-word box has the keys: Ctrl+V pastes there, not into the list.
    app.click(120, 100)
    Screen.set_clipboard("主词文本")
    app.list_keys("ctrl+z", "ctrl+v")
    suite.shot("main_word_box_focused")
    assert app.copy_all() == as_lines(words), "a key of the main-word box reached the list"

    # The list has the keys: Ctrl+V replaces it, Ctrl+Z gives the old list back, Ctrl+Y the new one.
    Screen.click(*app.list_row(1))
    others = [(f"别的{i}", str(i)) for i in range(1, 4)]
    app.paste_words(others)
    assert app.copy_all() == as_lines(others)
    app.list_keys("ctrl+z")
    suite.shot("undone")
    assert app.copy_all() == as_lines(words), "Ctrl+Z did not give the old list back"
    app.list_keys("ctrl+y")
    assert app.copy_all() == as_lines(others), "Ctrl+Y did not give the new list back"
    # 清空列表, then 撤销 from the menu.
    app.root_word_menu("清空列表")
    assert app.copy_all() == ""
    app.root_word_menu("撤销")
    suite.shot("clear_undone")
    assert app.copy_all() == as_lines(others), "撤销 did not give the cleared list back"


def test_a_paste_without_root_words_keeps_the_list(suite):
    app = suite.app().start()
    words = weighted_words(6)
    app.paste_words(words)
    # A picture by Ctrl+V, then an empty clipboard by 粘贴词根.
    Screen.set_clipboard_picture()
    app.list_keys("ctrl+v")
    suite.shot("picture_pasted")
    app.close_warning()
    assert app.copy_all() == as_lines(words), "a picture changed the list"
    Screen.set_clipboard("")
    app.root_word_menu("粘贴词根")
    suite.shot("nothing_pasted")
    app.close_warning()
    assert app.copy_all() == as_lines(words), "an empty clipboard changed the list"


def import_file(app, name):
    app.click(248 + 45, 463 + 27)  # 导入词根
    dialog = wait_for(lambda: Screen.windows("Open|打开"), 20, "the open dialog")[0]
    x, y, w, h = Screen.geometry(dialog)
    Screen.move(x + w // 2, y + h // 2)
    Screen.type(app.path(name))
    Screen.key("Return")
    wait_for(lambda: not Screen.windows("Open|打开"), 20, "the dialog to close")
    time.sleep(0.5)


def test_import_gbk_and_utf8_files(suite):
    words = weighted_words(12)
    app = suite.app(files={
        "gbk.txt": as_lines(words).encode("gbk"),
        "utf8.txt": "".join(f"{w}\t{n}\n" for w, n in reversed(words)).encode("utf-8"),
    }).start()
    import_file(app, "gbk.txt")
    suite.shot("import_gbk")
    assert app.copy_all() == as_lines(words)
    import_file(app, "utf8.txt")
    suite.shot("import_utf8")
    assert app.copy_all() == as_lines(list(reversed(words)))


def test_optimise_and_delete_selected(suite):
    app = suite.app().start()
    Screen.set_clipboard(as_lines([("连衣裙", "10"), ("连衣裙女", "20"), ("裙", "30"), ("修身", "40"),
                                   ("韩版", "5"), ("雪纺", "6")]))
    Screen.move(*app.at(120, 300))
    Screen.key("ctrl+v")
    app.root_word_menu("词根优化")
    suite.shot("optimised")
    # Longest first; words of one length in the reverse of their order before.
    assert app.copy_all() == as_lines([("连衣裙女", "20"), ("雪纺", "6"), ("韩版", "5"), ("修身", "40")])
    Screen.click(*app.list_row(1))
    Screen.click(*app.list_row(3), keys="ctrl")
    suite.shot("two_selected")
    app.root_word_menu("删除选中")
    assert app.copy_all() == as_lines([("雪纺", "6"), ("修身", "40")])


def test_weight_dialog(suite):
    app = suite.app(files={"违规词.txt": "广告\r\n".encode("gbk")}).start()
    Screen.set_clipboard(as_lines([("连衣裙", "10"), ("修身", "40")]))
    Screen.move(*app.at(120, 300))
    Screen.key("ctrl+v")
    Screen.click(*app.list_row(2))
    app.root_word_menu("修改权重")  # the weight box has the focus
    dialog = wait_for(lambda: Screen.windows("修改权重"), 20, "the weight dialog")[0]
    x, y, w, h = Screen.geometry(dialog)
    Screen.click(x + 45 + 40, y + 65 + 10)
    Screen.key("End", "BackSpace", "BackSpace", "7")
    suite.shot("weight_dialog_edit")
    Screen.key("Return")  # confirms, as the 修改权重 button does
    wait_for(lambda: not Screen.windows("修改权重"), 20, "the dialog to close")
    assert app.copy_all() == as_lines([("连衣裙", "10"), ("修身", "7")])

    for word, accepted in (("广告", False), ("新款", True)):
        app.root_word_menu("增加词根")
        dialog = wait_for(lambda: Screen.windows("增加词根"), 20, "the add dialog")[0]
        x, y, w, h = Screen.geometry(dialog)
        Screen.set_clipboard(word)
        Screen.click(x + 45 + 40, y + 40 + 10)
        Screen.key("ctrl+v")
        Screen.click(x + 18 + 54, y + 92 + 15)  # 增加词根
        time.sleep(0.5)
        still_open = bool(Screen.windows("增加词根"))
        suite.shot(f"weight_dialog_add_{'accepted' if accepted else 'refused'}")
        assert still_open != accepted, f"adding {word}: the dialog {'stayed' if still_open else 'closed'}"
        if still_open:
            Screen.key("Escape")  # cancels
            wait_for(lambda: not Screen.windows("增加词根"), 20, "the dialog to close")
    assert app.copy_all() == as_lines([("连衣裙", "10"), ("修身", "7"), ("新款", "1")])


def test_help_balloon_follows_the_mouse(suite):
    app = suite.app().start()
    icon = app.at(98 + 8, 465 + 8)  # the length help icon
    Screen.move(icon[0] - 60, icon[1])
    before = suite.shot("balloon_before")
    Screen.move(*icon)
    time.sleep(0.8)
    shown = suite.shot("balloon_shown")
    Screen.move(icon[0] - 60, icon[1] - 40)
    time.sleep(0.8)
    gone = suite.shot("balloon_gone")
    probe = (icon[0] + 60, icon[1] + 40)  # inside the balloon, beside the pointer
    assert Screen.pixel(shown, *probe) != Screen.pixel(before, *probe), "no balloon appeared"
    assert Screen.pixel(gone, *probe) == Screen.pixel(before, *probe), "the balloon stayed"


def test_caption_menu_top_most(suite):
    app = suite.app().start()
    menu_button = app.at(*CAPTION_MENU_BUTTON)
    assert suite.top_most() == "0"
    for expected in ("1", "0"):  # 窗口置顶, then 取消置顶 in its place
        Screen.click(*menu_button)
        time.sleep(0.5)
        suite.shot(f"caption_menu_{expected}")
        Screen.click(menu_button[0] + 40, menu_button[1] + 8 + 11)  # the first item
        time.sleep(0.5)
        assert suite.top_most() == expected, f"top-most should read {expected}"


def ink(path, x, y, width, height):
    """The pixels of the area, as (x, y) within it, that stand out from their row: strokes of
    text over a face whose colour changes slowly along a row. A face without text has none."""
    out = run("convert", path, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "txt:-").stdout
    rows = {}
    for line in out.splitlines()[1:]:
        place, colour = line.split(":", 1)
        column, row = (int(n) for n in place.split(","))
        rows.setdefault(row, []).append(
            (column, tuple(int(float(c)) for c in colour.split("(")[1].split(")")[0].split(",")[:3])))
    found = set()
    for row, pixels in rows.items():
        face = [sorted(channel)[len(channel) // 2] for channel in zip(*(colour for _, colour in pixels))]
        found |= {(column, row) for column, colour in pixels
                  if sum(abs(a - b) for a, b in zip(colour, face)) > 120}
    return found


def plain_prefix(suite):
    """A Wine prefix as `wineboot --init` leaves it, without the test prefix's Chinese font
    names, made once in the build tree; returns the Wine loader and the environment to run in it."""
    with open(suite.wine_run, encoding="utf-8") as f:
        loader = re.search(r'exec "([^"]+)"', f.read()).group(1)
    prefix = os.path.join(os.path.dirname(os.path.abspath(suite.wine_run)), "plainprefix")
    env = dict(os.environ, WINEPREFIX=prefix, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe=d")  # as wine-run has them
    ready = os.path.join(prefix, ".tc-ready")
    if not os.path.exists(ready):
        shutil.rmtree(prefix, ignore_errors=True)
        subprocess.run([loader, "wineboot", "--init"], env=env, check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=300)
        subprocess.run([os.path.join(os.path.dirname(loader), "wineserver"), "-w"], env=env, timeout=120)
        open(ready, "w").close()
    for kept in glob.glob(os.path.join(prefix, "drive_c", "users", "*", "AppData", "Roaming", TITLE)):
        shutil.rmtree(kept)
    return loader, env


def test_text_is_drawn_without_the_chinese_font_names(suite):
    # A seller's Wine on Linux knows neither 微软雅黑 nor 宋体, nor the caption font's Tahoma.
    loader, env = plain_prefix(suite)
    app = suite.app()
    app.process = subprocess.Popen([loader, app.exe], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
    wait_for(lambda: Screen.windows(TITLE), 40, "the main window")
    time.sleep(1.0)  # the opening animation
    Screen.move(5, 5)  # no button glows under the pointer
    shot = suite.shot("plain_prefix")
    areas = {"the title": (30, 8, 450, 20), "58": (118, 463, 50, 23), "60": (196, 463, 50, 23),
             "导入词根": (248, 463, 90, 55), "开始组合": (349, 463, 90, 55), "复制结果": (450, 463, 90, 55),
             "保存结果": (551, 463, 90, 55)}
    # 3 pixels in from each control's edge: borders and rounded corners are no text.
    shapes = {text: ink(shot, *app.at(x + 3, y + 3), width - 6, height - 6)
              for text, (x, y, width, height) in areas.items()}
    counts = {text: len(shape) for text, shape in shapes.items()}
    assert all(count > 15 for count in counts.values()), f"pixels of text: {counts}"
    # A face without the glyphs draws every character as the same box: different texts look alike.
    for group in (("58", "60"), ("导入词根", "开始组合", "复制结果", "保存结果")):
        alike = [(a, b) for i, a in enumerate(group) for b in group[i + 1:] if shapes[a] == shapes[b]]
        assert not alike, f"drawn alike: {alike}"


def test_compose_copy_shuffle_and_save(suite):
    app = suite.app().start()
    app.paste_words(weighted_words(40))
    app.enter_main_words("连衣裙", typed="--100")
    app.start_button()
    titles = app.wait_for_results(100, seconds=10)
    suite.shot("composed")
    assert len(titles) == 100, f"{len(titles)} titles"
    check_titles(titles, ["连衣裙"])

    app.click(579 + 30, 34 + 12)  # 随机排序
    shuffled = app.results()
    suite.shot("shuffled")
    assert sorted(shuffled) == sorted(titles), "the shuffle changed the titles"

    # A triple click in the results picks one title, under the gradient picture too.
    for x in (300, 440):
        Screen.set_clipboard("")
        Screen.clicks(*app.at(x, 56 + 2 + 7), 3)
        Screen.key("ctrl+c")
        assert Screen.clipboard() == shuffled[0], f"a triple click at {x} copied {Screen.clipboard()!r}"
    suite.shot("one_title_selected")
    # A press at the start of the first title, then Shift and a press at the start of the third.
    Screen.click(*app.at(253, 56 + 2 + 7))
    Screen.click(*app.at(253, 56 + 2 + 7 + 2 * 14), keys="shift")
    Screen.set_clipboard("")
    Screen.key("ctrl+c")
    two = shuffled[0] + "\r\n" + shuffled[1] + "\r\n"
    assert Screen.clipboard() == two, f"shift+click copied {Screen.clipboard()!r}"
    # The wheel scrolls the results under the pointer, three titles a notch, with the focus elsewhere.
    app.click(120, 100)
    Screen.move(*app.at(300, 200))
    run("xdotool", "click", "5")
    time.sleep(0.3)
    Screen.set_clipboard("")
    Screen.clicks(*app.at(300, 56 + 2 + 7), 3)
    Screen.key("ctrl+c")
    assert Screen.clipboard() == shuffled[3], f"after a wheel notch the first line is {Screen.clipboard()!r}"

    app.click(551 + 45, 463 + 27)  # 保存结果
    dialog = wait_for(lambda: Screen.windows("Save|保存|另存为"), 20, "the save dialog")[0]
    x, y, w, h = Screen.geometry(dialog)
    Screen.move(x + w // 2, y + h // 2)
    Screen.key("ctrl+a")
    Screen.type(app.path("saved.txt"))
    Screen.key("Return")
    wait_for(lambda: not Screen.windows("Save|保存|另存为"), 20, "the dialog to close")
    with open(os.path.join(app.folder, "saved.txt"), "rb") as f:
        saved = f.read()
    assert saved == "".join(t + "\r\n" for t in shuffled).encode("gbk"), "the file is not the titles in GBK"
    loaded = run(suite.wine_run, suite.titlegen, "load", app.path("saved.txt")).stdout
    words = [line.split("\t")[1] for line in loaded.splitlines() if line]
    assert words == shuffled, "titlegen load read other titles back"


def test_empty_results_are_neither_copied_nor_saved(suite):
    app = suite.app().start()
    Screen.set_clipboard("别的程序复制的文字")
    app.click(450 + 45, 463 + 27)  # 复制结果
    suite.shot("copy_refused")
    dismiss("提示信息")
    assert Screen.clipboard() == "别的程序复制的文字", "the clipboard changed"
    app.click(551 + 45, 463 + 27)  # 保存结果
    dismiss("提示信息")
    assert not Screen.windows("Save|保存|另存为"), "a save dialog opened for nothing"


def test_two_main_words(suite):
    app = suite.app().start()
    app.paste_words(weighted_words(40))
    app.enter_main_words("连衣裙--100\r\n吊带裙--50")
    app.start_button()
    titles = app.wait_for_results(150, seconds=10)
    suite.shot("two_main_words")
    assert len(titles) == 150, f"{len(titles)} titles"
    check_titles(titles[:100], ["连衣裙"])
    check_titles(titles[100:], ["吊带裙"])


def test_too_few_root_words(suite):
    app = suite.app().start()
    app.paste_words(weighted_words(14))
    app.enter_main_words("连衣裙", typed="--100")
    app.start_button()
    box = wait_for(lambda: Screen.windows("^提示$"), 10, "the message box")
    suite.shot("too_few_root_words")
    x, y, w, h = Screen.geometry(box[0])
    Screen.click(x + w - 48, y + h - 24)  # 确认
    wait_for(lambda: not Screen.windows("^提示$"), 10, "the box to close")
    time.sleep(0.5)
    assert app.results() == [], "a run started"


LONG_RUN_MAIN_WORDS = ["连衣裙", "吊带裙", "半身裙", "背心裙", "衬衫裙"]


# A main word longer than the longest title: its line makes nothing and ends
# with the worker's 组合失败 box, which the run waits on.
TOO_LONG_MAIN_WORD = "连衣裙" * 11


def start_a_long_run(app, clicks=1):
    """300 weighted words, a line of 1999 titles, then one that cannot make any (the run waits on
    the worker's box) and four more, started."""
    # Six bytes each, as 连衣裙 is: nine of them and the main word make 60.
    digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"
    words = [(f"词根{digits[i // 36]}{digits[i % 36]}", str(1 + i % 100)) for i in range(300)]
    app.paste_words(words)
    lines = [f"{LONG_RUN_MAIN_WORDS[0]}--1999", f"{TOO_LONG_MAIN_WORD}--1999"]
    lines += [f"{w}--1999" for w in LONG_RUN_MAIN_WORDS[1:]]
    app.enter_main_words("\r\n".join(lines))
    Screen.clicks(*app.at(349 + 45, 463 + 27), clicks)  # 开始组合
    time.sleep(0.5)


def test_a_double_click_on_start_does_not_stop_the_run(suite):
    app = suite.app().start()
    # The run waits on the worker's 组合失败 box, which a stop would close.
    start_a_long_run(app, clicks=2)
    wait_for(lambda: Screen.windows("^提示$"), 10, "the worker's message box")
    time.sleep(1.0)
    suite.shot("double_clicked")
    assert Screen.windows("^提示$"), "the second click stopped the run"
    app.start_button()  # 停止组合
    assert app.results(), "the stopped run showed no title"


def test_stop_a_long_run(suite):
    app = suite.app().start()
    start_a_long_run(app)
    main_words = LONG_RUN_MAIN_WORDS
    suite.shot("long_run")
    app.start_button()  # 停止组合
    started = time.time()
    titles = app.results()
    answered = time.time() - started
    suite.shot("stopped")
    assert 0 < len(titles) < 5 * 1999, f"{len(titles)} titles"
    check_titles(titles, main_words)
    assert not Screen.windows("提示信息"), "a message of the stopped run is still open"
    assert answered < 3, f"the window took {answered:.1f} s to copy the results"
    # The next run starts at once and makes what it is asked for.
    app.enter_main_words("连衣裙", typed="--10")
    app.start_button()
    assert len(app.wait_for_results(10, seconds=10)) == 10


def test_closing_during_a_run_ends_the_program(suite):
    app = suite.app().start()
    # The worker's 组合失败 box is open over the running window.
    start_a_long_run(app)
    wait_for(lambda: Screen.windows("^提示$"), 10, "the worker's message box")
    suite.shot("running")
    app.click(*CLOSE_BUTTON)
    code = app.process.wait(timeout=10)
    assert code == 0, f"the program ended with {code}"
    assert not Screen.windows(TITLE), "a window of the program is still there"


def main_word_box_text(app):
    Screen.set_clipboard("")
    app.click(120, 100)
    Screen.key("ctrl+a", "ctrl+c")
    return Screen.clipboard()


def setting_box_text(app, x, y):
    Screen.set_clipboard("")
    app.click(x + 25, y + 11)
    Screen.key("ctrl+a", "ctrl+c")
    return Screen.clipboard()


def close_window(app):
    app.click(*CLOSE_BUTTON)
    code = app.process.wait(timeout=20)
    assert code == 0, f"the program ended with {code}"


def test_the_working_state_survives_a_close(suite):
    app = suite.app().start()
    app.paste_words(weighted_words(40))
    app.enter_main_words("连衣裙", typed="--30")
    app.click(118 + 25, 463 + 11)  # 标题字符长度, from
    Screen.key("ctrl+a")
    Screen.type("40")
    menu_button = app.at(*CAPTION_MENU_BUTTON)
    Screen.click(*menu_button)
    time.sleep(0.5)
    Screen.click(menu_button[0] + 40, menu_button[1] + 8 + 11)  # 窗口置顶
    time.sleep(0.5)
    app.start_button()
    titles = app.wait_for_results(30, seconds=10)
    words = app.copy_all()
    suite.shot("before_close")
    close_window(app)

    again = suite.app().start(kept_state=True)
    suite.shot("restarted")
    assert again.copy_all() == words, "the root words were not kept"
    assert main_word_box_text(again) == "连衣裙--30", "the main words were not kept"
    assert setting_box_text(again, 118, 463) == "40", "the length setting was not kept"
    assert again.results() == titles, "the titles were not kept"
    assert suite.top_most() == "1", "the window no longer stays on top"


def window_rect(suite):
    """The main window's left, top, width and height."""
    return tuple(int(v) for v in run(suite.wine_run, suite.probe, "rect", TITLE).stdout.split()[:4])


def zoomed(suite):
    return run(suite.wine_run, suite.probe, "zoomed", TITLE).stdout.strip() == "1"


def drag(start, end, steps=10):
    Screen.move(*start)
    run("xdotool", "mousedown", "1")
    time.sleep(0.3)
    for i in range(1, steps + 1):
        Screen.move(start[0] + (end[0] - start[0]) * i // steps, start[1] + (end[1] - start[1]) * i // steps)
        time.sleep(0.05)
    run("xdotool", "mouseup", "1")
    time.sleep(0.5)


def same_pixels_but(first, second, rect, left_out):
    """Whether two screenshots show the same pixels in rect (x, y, width, height), but in left_out."""
    x, y, width, height = rect
    compared = first + ".compared.png"
    run("convert", first, second, "-compose", "difference", "-composite", "-threshold", "0",
        "-fill", "black", "-draw", "rectangle {} {} {} {}".format(*left_out), "-crop", f"{width}x{height}+{x}+{y}",
        "+repage", compared)
    return run("convert", compared, "-format", "%[fx:maxima]", "info:").stdout.strip() == "0"


def test_the_window_grows_and_keeps_its_size(suite):
    app = suite.app().start()
    app.paste_words(weighted_words(40))
    app.enter_main_words("连衣裙", typed="--30")
    app.start_button()
    titles = app.wait_for_results(30, seconds=10)
    Screen.move(5, 5)
    time.sleep(1.0)
    default = suite.shot("default")

    # Maximised by the caption's button: the command buttons keep to the bottom right and work there.
    Screen.click(*app.at(*MAXIMISE_BUTTON))
    wait_for(lambda: zoomed(suite), 10, "the window maximised")
    left, top, width, height = window_rect(suite)
    assert width > 650 + 300 and height > 537 + 300, f"maximised to {width} x {height}"
    suite.shot("maximised")
    Screen.set_clipboard("")
    Screen.click(left + 450 + width - 650 + 45, top + 463 + height - 537 + 27)  # 复制结果, moved
    copied = wait_for(lambda: Screen.clipboard(), 5, "the titles on the clipboard")
    assert [line for line in copied.split("\r\n") if line] == titles, "复制结果 did not copy the titles"

    # A double click on the caption restores it to the layout it had, to the pixel (the command buttons
    # left out: their light follows the pointer's last visit).
    Screen.clicks(left + 520, top + 15, 2)
    wait_for(lambda: not zoomed(suite), 10, "the window restored")
    assert window_rect(suite) == (WINDOW_X, WINDOW_Y, 650, 537)
    Screen.move(5, 5)
    time.sleep(1.0)
    restored = suite.shot("restored")
    buttons = (*app.at(248, 463), *app.at(641, 518))
    assert same_pixels_but(default, restored, (WINDOW_X, WINDOW_Y, 650, 537), buttons), \
        "the restored window does not look as it did"

    # Its bottom right corner dragged; then closed, the next start has that size and place.
    drag(app.at(650 - 2, 537 - 2), app.at(650 - 2 + 150, 537 - 2 + 90))
    assert window_rect(suite) == (WINDOW_X, WINDOW_Y, 800, 627)
    suite.shot("dragged")
    Screen.click(*app.at(800 - 31, 16))  # the close button, moved
    assert app.process.wait(timeout=20) == 0

    again = suite.app().start(kept_state=True)
    assert window_rect(suite) == (WINDOW_X, WINDOW_Y, 800, 627), "the size was not kept"
    # Maximised when closed: maximised at the next start, and a restore goes back to that size.
    Screen.click(*again.at(800 - 59, 16))
    wait_for(lambda: zoomed(suite), 10, "the window maximised")
    left, top, width, height = window_rect(suite)
    Screen.click(left + width - 31, top + 16)
    assert again.process.wait(timeout=20) == 0

    third = suite.app().start(kept_state=True)
    assert zoomed(suite), "the window was not kept maximised"
    suite.shot("started_maximised")
    left, top, width, height = window_rect(suite)
    Screen.clicks(left + 520, top + 15, 2)
    wait_for(lambda: not zoomed(suite), 10, "the window restored")
    assert window_rect(suite) == (WINDOW_X, WINDOW_Y, 800, 627), "a restore did not go back to the kept size"
    Screen.set_clipboard("")
    Screen.click(*third.at(450 + 150 + 45, 463 + 90 + 27))  # 复制结果 of the window 150 x 90 larger
    copied = wait_for(lambda: Screen.clipboard(), 5, "the titles on the clipboard")
    assert [line for line in copied.split("\r\n") if line] == titles, "the titles were not kept"


def test_the_working_state_survives_a_kill(suite):
    app = suite.app().start()
    app.paste_words(weighted_words(20))
    words = app.copy_all()
    time.sleep(3)
    app.process.kill()
    app.process.wait(timeout=20)
    again = suite.app().start(kept_state=True)
    assert again.copy_all() == words, "the root words pasted 3 s before the kill were lost"


def test_a_damaged_state_file_is_set_aside(suite):
    folder = suite.state_folder()
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    damaged = b"TitleComposer working state 1\nmain-words 11\n\xc1\xac\xd2\xc2"
    with open(os.path.join(folder, "工作状态.dat"), "wb") as f:
        f.write(damaged)
    app = suite.app().start(kept_state=True)
    wait_for(lambda: Screen.windows("提示信息"), 10, "the message about the state file")
    suite.shot("damaged_state")
    app.close_warning()
    kept = [name for name in os.listdir(folder) if name.startswith("工作状态 ")]
    assert len(kept) == 1, f"the damaged file was not set aside: {os.listdir(folder)}"
    with open(os.path.join(folder, kept[0]), "rb") as f:
        assert f.read() == damaged, "the damaged file was not kept as it was"
    assert app.copy_all() == "", "the program did not start empty"
    app.paste_words(weighted_words(20))
    assert app.copy_all(), "the program does not work after the message"


def test_a_state_that_cannot_be_written_is_said_and_asked_about_at_close(suite):
    app = suite.app().start()
    # A folder where the file belongs: every write of the state fails.
    os.makedirs(os.path.join(suite.state_folder(), "工作状态.dat", "blocked"))
    app.paste_words(weighted_words(20))
    wait_for(lambda: Screen.windows("提示信息"), 10, "the message that the state cannot be saved")
    suite.shot("cannot_save")
    app.close_warning()
    app.click(650 - 5 - 12 - 28 + 14, 7 + 9)  # close: the program asks first
    box = wait_for(lambda: Screen.windows("提示信息"), 10, "the question at close")[0]
    suite.shot("asked_at_close")
    x, y, w, h = Screen.geometry(box)
    Screen.click(x + w - 48, y + h - 24)  # 取消, the rightmost
    time.sleep(1)
    assert app.process.poll() is None, "取消 closed the program"
    assert app.copy_all(), "the list is gone after 取消"
    app.click(650 - 5 - 12 - 28 + 14, 7 + 9)
    box = wait_for(lambda: Screen.windows("提示信息"), 10, "the question at the second close")[0]
    x, y, w, h = Screen.geometry(box)
    Screen.click(x + w - 48 - 90, y + h - 24)  # 仍然关闭, left of it
    code = app.process.wait(timeout=20)
    assert code == 0, f"the program ended with {code}"


def test_titles_never_hold_a_banned_word(suite):
    app = suite.app(files={"违规词.txt": "最好\r\n好评\r\n".encode("gbk")}).start()
    holding = [("最好看", "40"), ("超好评", "40"), ("最", "40"), ("好", "40")]
    app.paste_words(holding + weighted_words(30))
    time.sleep(0.5)
    Screen.key("Home")
    time.sleep(0.3)
    marked = suite.shot("marked")
    # Rows 1 and 2 hold a banned word and are drawn in red; rows 3 and 4 do not.
    for row, red in ((1, True), (2, True), (3, False), (4, False)):
        x, y = app.list_row(row)
        found = red_pixels(marked, x - 40, y - 7, 80, 14)
        assert (found > 5) == red, f"row {row}: {found} red pixels"
    app.enter_main_words("连衣裙--100")
    app.start_button()
    titles = app.wait_for_results(100, seconds=15)
    banned = [t for t in titles if "最好" in t or "好评" in t]
    assert not banned, f"titles with a banned word: {banned[:3]}"

    # 过滤违规标题 off: the same words give titles that hold them.
    menu_button = app.at(*CAPTION_MENU_BUTTON)
    Screen.click(*menu_button)
    time.sleep(0.5)
    suite.shot("caption_menu")
    Screen.click(menu_button[0] + 40, menu_button[1] + 8 + 22 + 3 + 11)  # 过滤违规标题
    time.sleep(0.5)
    app.start_button()
    time.sleep(2)
    titles = app.wait_for_results(100, seconds=15)
    assert [t for t in titles if "最好" in t or "好评" in t], "with the filter off no title holds a banned word"

    before = app.copy_all()
    app.root_word_menu("删除含违规词的词根")
    after = app.copy_all()
    suite.shot("banned_deleted")
    assert "最好看" not in after and "超好评" not in after, "root words holding a banned word are still there"
    assert "最\t" in after and "好\t" in after, "words that hold none were deleted"
    app.root_word_menu("撤销")
    assert app.copy_all() == before, "撤销 did not bring them back"


class Suite:
    def __init__(self, exe, probe, titlegen, wine_run, out):
        self.exe = exe
        self.probe = probe
        self.titlegen = titlegen
        self.wine_run = wine_run
        self.out = out
        self.current = ""
        self.apps = []
        os.makedirs(out, exist_ok=True)

    def app(self, files=None):
        app = App(self, files)
        self.apps.append(app)
        return app

    def state_folder(self):
        """Where the program keeps its working state: %APPDATA%\\标题组合器 in the prefix."""
        with open(self.wine_run, encoding="utf-8") as f:
            prefix = re.search(r'WINEPREFIX="([^"]+)"', f.read()).group(1)
        users = glob.glob(os.path.join(prefix, "drive_c", "users", "*", "AppData", "Roaming"))
        users = [u for u in users if "/Public/" not in u]
        return os.path.join(users[0], TITLE)

    def top_most(self):
        """Whether the main window stays on top, as Windows tells any program."""
        return run(self.wine_run, self.probe, "topmost", TITLE).stdout.strip()

    def minimised(self):
        return run(self.wine_run, self.probe, "iconic", TITLE).stdout.strip() == "1"

    def minimise(self):
        run(self.wine_run, self.probe, "minimise", TITLE)

    def shot(self, name):
        path = os.path.join(self.out, f"{self.current}-{name}.png")
        Screen.shot(path)
        return path

    def finish(self):
        for app in self.apps:
            app.stop()
        self.apps = []


TESTS = [
    test_second_copy_shows_the_first_and_leaves,
    test_ctrl_v_over_the_list_pastes,
    test_list_shortcuts_act_only_when_the_keys_are_the_lists,
    test_a_paste_without_root_words_keeps_the_list,
    test_import_gbk_and_utf8_files,
    test_optimise_and_delete_selected,
    test_weight_dialog,
    test_help_balloon_follows_the_mouse,
    test_caption_menu_top_most,
    test_text_is_drawn_without_the_chinese_font_names,
    test_compose_copy_shuffle_and_save,
    test_empty_results_are_neither_copied_nor_saved,
    test_a_double_click_on_start_does_not_stop_the_run,
    test_two_main_words,
    test_too_few_root_words,
    test_stop_a_long_run,
    test_closing_during_a_run_ends_the_program,
    test_the_working_state_survives_a_close,
    test_the_working_state_survives_a_kill,
    test_the_window_grows_and_keeps_its_size,
    test_a_damaged_state_file_is_set_aside,
    test_a_state_that_cannot_be_written_is_said_and_asked_about_at_close,
    test_titles_never_hold_a_banned_word,
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--probe", required=True)
    parser.add_argument("--titlegen", required=True)
    parser.add_argument("--wine-run", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("tests", nargs="*")
    args = parser.parse_args()
    suite = Suite(args.exe, args.probe, args.titlegen, args.wine_run, args.out)
    failures = 0
    for test in TESTS:
        if args.tests and test.__name__ not in args.tests:
            continue
        suite.current = test.__name__
        started = time.time()
        try:
            test(suite)
            print(f"PASS {test.__name__} ({time.time() - started:.1f} s)", flush=True)
        except Exception:
            failures += 1
            suite.shot("failure")
            print(f"FAIL {test.__name__}", flush=True)
            traceback.print_exc()
        finally:
            suite.finish()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
