"""A screen reader's view of a running program: an AT-SPI client that finds the program's controls by
role and name, plays the program to its end through their actions (press, move, set a text) and reads
what they say, and what the program announces. Started by the
<program>_atspi.sh tests with Debian's own python3 (python3-gi, gir1.2-atspi-2.0):

    atspi.py <program> <file>

It listens for the announcements first and makes the file once it does: the program is to be started
after that, since Qt's bridge sends only the kinds of event that listeners had asked the registry for
when the program started. Every check prints a line; the first that fails ends the client with
status 1.
"""
import os
import re
import subprocess
import sys
import time
import warnings
from collections import Counter

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib, GObject  # noqa: E402

# PyGObject calls the action and text interfaces of an accessible by their older names.
warnings.filterwarnings("ignore", category=DeprecationWarning)

WAIT = 10.0  # seconds to wait for anything the program is asked to do
START_WAIT = 30.0  # seconds to wait for the program to come on the bus (it starts after the client)
STEP = 0.05


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def note(message):
    print("-- " + message)


def pump():
    """Lets the events that came in be dispatched."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=WAIT, fatal=True):
    deadline = time.monotonic() + seconds
    while True:
        pump()
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            if not fatal:
                return None
            fail("waited in vain for " + what)
        time.sleep(STEP)


def the_application(program):
    def probe():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == program:
                return app
        return None

    return wait_for("the application " + program + " on the accessibility bus", probe, START_WAIT)


def showing(node):
    states = node.get_state_set()
    return states.contains(Atspi.StateType.SHOWING) and states.contains(Atspi.StateType.VISIBLE)


def nodes(root):
    """Every showing accessible under root, depth first."""
    found = []

    def walk(node):
        for i in range(node.get_child_count()):
            child = node.get_child_at_index(i)
            if child is None or not showing(child):
                continue
            found.append(child)
            walk(child)

    walk(root)
    return found


def described(node):
    return "%s %r" % (node.get_role_name(), node.get_name())


def window(app, name):
    """The program's showing window of that name."""

    def probe():
        for i in range(app.get_child_count()):
            w = app.get_child_at_index(i)
            if w is not None and w.get_name() == name and showing(w):
                return w
        return None

    return wait_for("the window " + repr(name), probe)


def find(root, role, name, description=None):
    def probe():
        for node in nodes(root):
            if node.get_role_name() == role and node.get_name() == name:
                if description is None or node.get_description() == description:
                    return node
        return None

    return wait_for("%s %r" % (role, name), probe)


def expect_all(root, where, expected):
    """expected: (role, name) pairs, as many of each as must show."""
    have = Counter((n.get_role_name(), n.get_name()) for n in nodes(root))
    for (role, name), count in Counter(expected).items():
        if have[(role, name)] < count:
            fail("%s: %d of %s %r, expected %d" % (where, have[(role, name)], role, name, count))
    note("%s: all %d controls found by role and name" % (where, len(expected)))


def act(node, action):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) == action:
            node.do_action(i)
            return
    fail("%s has no action %r" % (described(node), action))


def press(node):
    """Our own controls' press is named in Russian, Qt's buttons' and menu items' by Qt."""
    names = [node.get_action_name(i) for i in range(node.get_n_actions())]
    act(node, "нажать" if "нажать" in names else "Press")


def set_text(node, text):
    """What a screen reader user types into an edit box."""
    Atspi.EditableText.set_text_contents(node, text)


def place(node):
    """Where the control lies in its window: left, top."""
    r = node.get_extents(Atspi.CoordType.WINDOW)
    return r.x, r.y


def text_of(node):
    return node.get_text(0, node.get_character_count())


def gone(node):
    try:
        return not showing(node)
    except GLib.Error:
        return True  # the program has ended


class NameChanges:
    """The accessible names that controls announce as they change. An event carries the new name, or
    (Qt's bridge) the accessible whose name changed: then its name is read as the event comes in."""

    def __init__(self):
        self.names = []
        self.listener = Atspi.EventListener.new(self._heard)
        self.listener.register("object:property-change:accessible-name")

    def _heard(self, event):
        value = event.any_data
        if isinstance(value, GObject.Value):
            value = value.get_value()
        if isinstance(value, Atspi.Accessible):
            value = value.get_name()
        self.names.append(value)

    def forget(self):
        pump()
        self.names.clear()

    def heard(self, name):
        """Whether name was announced since the last forget()."""
        if not wait_for("the announcement " + repr(name), lambda: name in self.names, fatal=False):
            fail("waited in vain for the announcement %r; heard %r" % (name, self.names))


class Notifications(NameChanges):
    """What the program announces as a screen reader (Orca) hears it: a notification that comes into
    view, with its name (object:state-changed:showing, detail 1, on an object of role notification)."""

    def __init__(self):
        self.names = []
        self.listener = Atspi.EventListener.new(self._heard)
        self.listener.register("object:state-changed:showing")

    def _heard(self, event):
        if event.detail1 == 1 and event.source is not None and event.source.get_role_name() == "notification":
            self.names.append(event.source.get_name())


# --- workbook -------------------------------------------------------------------------------

CIPHER1 = "УОТВСКЛБИ"
CIPHER2 = "РЛИСВЕДЮУМКАГЬЖЗОБЧЫШТЯНП"
WORDS = ["Терпенье", "До", "Всё", "Не", "Труд", "А", "Кормит", "И", "Перетрут", "Добра", "Доводит",
         "Человека", "Лень", "Но", "Портит"]


def clue(pair):
    """A clue "(column,row)" as a screen reader says it."""
    column, row = pair
    return "столбец %d, строка %d" % (column, row)


CLUES = {
    1: [(1, 2), (2, 3), (1, 1), (3, 2)],
    2: [(4, 4), (4, 2), (1, 4), (4, 1), (4, 3), (1, 4), (2, 5), (4, 4), (4, 2), (1, 1), (1, 4), (3, 2), (2, 2),
        (3, 3), (2, 3), (2, 1), (4, 5), (2, 1), (5, 5), (2, 3)],
    3: [(2, 4), (3, 2), (1, 3), (3, 4), (1, 1), (3, 1)],
}
# What the cipher screens' tiles spell, pressed one after another.
ANSWERS = {1: list("ВОЛК"), 2: list("УЧЕНЬЕЛУЧШЕБОГАТСТВА"),
           3: ["Труд", "Человека", "Кормит", "А", "Лень", "Портит"]}
# The given figures of screens 4 to 6, and each slot by its place with the presses it wants (circle,
# triangle, square at one, two, three).
GRIDS = {
    4: (["треугольник", "круг", "квадрат", "квадрат", "треугольник", "круг", "круг", "квадрат"],
        [((3, 3), 2)]),
    5: (["треугольник", "квадрат", "круг", "квадрат", "круг"],
        [((2, 3), 2), ((3, 1), 1), ((3, 2), 2), ((3, 3), 3)]),
    6: (["круг", "треугольник", "квадрат"],
        [((1, 2), 3), ((2, 2), 2), ((2, 3), 1), ((3, 1), 2), ((3, 2), 1), ((3, 3), 3)]),
}
# Each picture, named without the counts, and the things of its two groups, each named on its own:
# the child counts them.
PICTURES = {7: "машины и самолёты", 8: "куклы и мишки", 9: "воздушные шарики и мячи"}
THINGS = {7: ["машина"] * 4 + ["самолёт"] * 5, 8: ["кукла"] * 3 + ["мишка"] * 3,
          9: ["воздушный шарик"] * 7 + ["мяч"] * 4}
SIGNS = {7: 2, 8: 3, 9: 1}  # presses: ">" at one, "<" at two, "=" at three
# Each card by what it shows, with the presses its category wants (Одежда one, Обувь two, Головной
# убор three).
CARDS = {"ботинки": 2, "вязаная шапка": 3, "туфли": 2, "кроссовки": 2, "брюки": 1, "юбка": 1, "шляпа": 3,
         "свитер": 1, "кепка": 3, "платье": 1}


def frame_controls(n):
    expected = [("push button", "Задание %d" % k) for k in range(1, 11) if k != n]
    expected += [("push button", "Выход"), ("push button", "Готово"), ("push button", "Сначала")]
    return expected


def puzzle_controls(n):
    if n in (1, 2, 3):
        tiles = {1: CIPHER1, 2: CIPHER2, 3: WORDS}[n]
        return [("push button", t) for t in tiles] + [("text", clue(c)) for c in CLUES[n]]
    if n in GRIDS:
        given, slots = GRIDS[n]
        return [("push button", f) for f in given] + [("push button", "знак вопроса")] * len(slots)
    if n in PICTURES:
        return [("push button", "знак вопроса")]
    return [("push button", "знак вопроса")] * 10 + [("image", c) for c in CARDS]


def verdict_text(screen):
    for node in nodes(screen):
        if node.get_role_name() == "label" and node.get_description() == "Ответ":
            return node.get_name()
    fail("no verdict label")


def solve(screen, n):
    """Screen n's answer by the press actions of its tiles, slots, sign or category buttons."""
    if n in ANSWERS:
        for tile in ANSWERS[n]:
            press(find(screen, "push button", tile))
        cells = [find(screen, "text", clue(c)) for c in CLUES[n]]
        wait_for("the cells to read the answer", lambda: [text_of(c) for c in cells] == ANSWERS[n])
        note("screen %d: the tiles fill the cells %s" % (n, " ".join(ANSWERS[n])))
    elif n in GRIDS:
        for (row, column), presses in GRIDS[n][1]:
            slot = find(screen, "push button", "знак вопроса", "строка %d, столбец %d" % (row, column))
            for _ in range(presses):
                press(slot)
        note("screen %d: every slot pressed to its figure" % n)
    elif n in SIGNS:
        picture = [p.get_name() for p in nodes(screen) if p.get_role_name() == "image"]
        if picture != [PICTURES[n]] + THINGS[n]:
            fail("screen %d: its picture is %s" % (n, picture))
        sign = find(screen, "push button", "знак вопроса", PICTURES[n])
        names = ["знак больше", "знак меньше", "знак равно"]
        for i in range(SIGNS[n]):
            press(sign)
            wait_for("the sign to say " + names[i], lambda: sign.get_name() == names[i])
        note("screen %d: the sign says %s" % (n, sign.get_name()))
    else:
        buttons = [b for b in nodes(screen) if b.get_name() == "знак вопроса"]
        if sorted(b.get_description() for b in buttons) != sorted(CARDS):
            fail("screen 10: the category buttons are described as %s" % [b.get_description() for b in buttons])
        for b in buttons:
            for _ in range(CARDS[b.get_description()]):
                was = b.get_name()
                press(b)  # a button's press is a click 100 ms on: one at a time
                wait_for("the category to change", lambda: b.get_name() != was)
        note("screen 10: each category button, described by its card, pressed to its category")


def startup_ticks_past(app, screen):
    """Screens 2 to 10 make their verdict timer running at start-up; its first tick, two seconds on,
    empties the verdict label. Only a verdict shows that tick: from screen 1 to screen 10 by the jump
    bar, Готово pressed with nothing answered until "Неверно!" is read there, and once it has gone,
    back to screen 1. Screen 10 is made last at start-up and a tick runs every timer then due, the
    earliest first: once its timer has ticked, every screen's start-up tick is past. Готово is
    pressed again while no "Неверно!" is read: one pressed just before the tick shows it only for a
    moment. Returns screen 1."""
    press(find(screen, "push button", "Задание 10"))
    ten = window(app, "Рабочая тетрадь, задание 10")
    label = find(ten, "label", "", "Ответ")
    deadline = time.monotonic() + 30
    while True:
        press(find(ten, "push button", "Готово"))
        if wait_for("Неверно!", lambda: label.get_name() == "Неверно!", 3, fatal=False):
            break
        if time.monotonic() > deadline:
            fail("screen 10: no Неверно! read after Готово within 30 s")
    wait_for("screen 10's verdict to go", lambda: label.get_name() == "")
    note("every screen's verdict timer has had its start-up tick")
    press(find(ten, "push button", "Задание 1"))
    return window(app, "Рабочая тетрадь, задание 1")


def workbook(app):
    screen = window(app, "Рабочая тетрадь, задание 1")
    find(screen, "label", "", "Ответ")
    screen = startup_ticks_past(app, screen)
    for n in range(1, 11):
        expect_all(screen, "screen %d" % n, frame_controls(n) + puzzle_controls(n))
        if n == 1:
            # A wrong Done is said, and said again while it still shows.
            NOTICES.forget()
            press(find(screen, "push button", "Готово"))
            NOTICES.heard("Неверно!")
            press(find(screen, "push button", "Готово"))  # a button's press is a click 100 ms on
            if not wait_for("two announcements", lambda: NOTICES.names.count("Неверно!") >= 2, fatal=False):
                fail("screen 1: not every wrong Done was announced: %r" % NOTICES.names)
            note("screen 1: Неверно! announced at each wrong Done")
        solve(screen, n)
        CHANGES.forget()
        NOTICES.forget()
        press(find(screen, "push button", "Готово"))
        NOTICES.heard("Молодец!")
        CHANGES.heard("Молодец!")
        if n != 4:  # screen 4 clears its right answer and its verdict 2 s later
            wait_for("the verdict label to read Молодец!", lambda: verdict_text(screen) == "Молодец!")
        if any(node.get_name() == "Готово" for node in nodes(screen)):
            fail("screen %d: Готово still shows after the right answer" % n)
        note("screen %d: Молодец! shown and announced" % n)
        if n < 10:
            press(find(screen, "push button", "Дальше"))
            screen = window(app, "Рабочая тетрадь, задание %d" % (n + 1))
    # The jump bar, by its names.
    press(find(screen, "push button", "Задание 3"))
    screen = window(app, "Рабочая тетрадь, задание 3")
    find(screen, "push button", "Дальше")
    note("the jump bar: Задание 3 leads back to screen 3, solved")
    press(find(screen, "push button", "Выход"))


# --- crossword ------------------------------------------------------------------------------

WORDS_OF = {
    "Кроссворд №1": {("1", "вертикали"): "КЛАВИАТУРА", ("2", "горизонтали"): "КЛАСС",
                     ("3", "горизонтали"): "ЦИКЛ", ("4", "горизонтали"): "ОБЪЕКТ"},
    "Кроссворд №2": {("1", "вертикали"): "АЛГОРИТМ", ("2", "горизонтали"): "ШАБЛОН",
                     ("3", "горизонтали"): "МЕТОД", ("4", "горизонтали"): "МОНИТОР"},
}


def letter_of(title, name):
    """A cell's letter, read from its name: "Кроссворд №1, слово 4 по горизонтали, буква 2 ..."."""
    m = re.match(re.escape(title) + r", слово (\d) по (\w+), буква (\d+)", name)
    if not m:
        fail("a cell of %s is named %r" % (title, name))
    return WORDS_OF[title][(m.group(1), m.group(2))][int(m.group(3)) - 1]


def crossword(app):
    form = window(app, "Разгадай кроссворд")
    items = ["Кроссворд №1", "Кроссворд №2", "Очистка", "Выход"]
    expect_all(form, "the menu", [("menu item", i) for i in items])
    for title, count in [("Кроссворд №1", 22), ("Кроссворд №2", 23)]:
        press(find(form, "menu item", title))
        panel = find(form, "panel", title)
        cells = wait_for(title + "'s cells", lambda: [
            n for n in nodes(panel) if n.get_role_name() == "text" and n.get_name().startswith(title + ", ")])
        if len(cells) != count:
            fail("%s: %d cells named by word and place, expected %d" % (title, len(cells), count))
        expect_all(panel, title, [("panel", str(k)) for k in range(1, 5)] + [("push button", "Проверка")])
        for cell in cells:
            set_text(cell, letter_of(title, cell.get_name()).lower())
        NOTICES.forget()
        press(find(panel, "push button", "Проверка"))
        NOTICES.heard("Все клетки верны")
        note("%s solved through the cells' text, checked: Все клетки верны announced" % title)
        set_text(cells[0], "ж")
        NOTICES.forget()
        press(find(panel, "push button", "Проверка"))
        NOTICES.heard("Неверных клеток: 1")
        wait_for("the wrong cell to be described as purple",
                 lambda: cells[0].get_description() == "отмечена фиолетовым")
        if any(c.get_description() for c in cells[1:]):
            fail("%s: a right cell is described as purple" % title)
        note("%s: one wrong letter: Неверных клеток: 1, and its cell is described so" % title)
    tile = find(form, "panel", "2")
    if not tile.get_description().startswith("2. Стандартный алгоритм"):
        fail("the tile 2 of crossword 2 is described as %r" % tile.get_description())
    press(find(form, "menu item", "Очистка"))
    wait_for("the cells to be emptied and white", lambda: all(
        not text_of(c) and not c.get_description() for c in nodes(form) if c.get_role_name() == "text"))
    note("Очистка: every cell empty, none purple")
    press(find(form, "menu item", "Выход"))


# --- wordmaker ------------------------------------------------------------------------------

def wordmaker(app):
    form = window(app, "ПИШИ-ЧИТАЙ")
    tiles = ["%s, плитка %d" % (letter, n) for n, letter in enumerate("АЛГОРИТМИЗАЦИЯ", 1)]
    expect_all(form, "wordmaker", [("push button", t) for t in tiles] + [
        ("push button", "ВЫХОД"), ("push button", "НОВОЕ СЛОВО"), ("push button", "СЛОВО"),
        ("text", "Список слов")])
    label = find(form, "label", "", "Слово")
    for tile in ["М, плитка 8", "И, плитка 6", "Р, плитка 5"]:
        press(find(form, "push button", tile))
    NOTICES.forget()
    press(find(form, "push button", "СЛОВО"))
    NOTICES.heard("МИР")
    words = find(form, "text", "Список слов")
    wait_for("the list to end with МИР", lambda: text_of(words).split("\n")[-1] == "МИР")
    wait_for("the word label to read МИР", lambda: label.get_name() == "МИР")
    note("wordmaker: М, И, Р pressed, СЛОВО shows, lists and announces МИР")
    press(find(form, "push button", "НОВОЕ СЛОВО"))
    wait_for("the word label to be empty", lambda: label.get_name() == "")
    press(find(form, "push button", "ВЫХОД"))


# --- shipyard -------------------------------------------------------------------------------

# Each part, the moves that carry it into the ship (as the arrow keys: R, L, U, D, a step of 16 unscaled
# pixels each), and where it ends.
SHIP = [
    ("иллюминатор 1", "R" * 20 + "D" * 26, (568, 528)),
    ("иллюминатор 2", "R" * 24 + "D" * 22, (656, 536)),
    ("иллюминатор 3", "R" * 26 + "D" * 16, (704, 536)),
    ("якорь", "R" * 40 + "D" * 30, (800, 520)),
    ("корпус", "R" * 30 + "D" * 3, (504, 496)),
    ("мачта", "R" * 14 + "D" * 12, (616, 264)),
    ("флаг", "R" * 24 + "D" * 14, (624, 256)),
    ("солнце", "R" * 38 + "D" * 20, (648, 344)),
    ("парус", "R" * 36 + "D" * 7, (616, 296)),
]
MOVES = {"R": "передвинуть вправо", "L": "передвинуть влево", "U": "передвинуть вверх",
         "D": "передвинуть вниз"}


def shipyard(app):
    form = window(app, "Кораблик")
    parts = [name for name, _, _ in SHIP]
    expect_all(form, "shipyard", [("push button", p) for p in parts] + [("push button", "выход")])
    # Where the window's client area begins: "выход" stands at SHIPYARD_EXIT_AT in it (the test
    # reads it from the program's dump).
    ex, ey = map(int, os.environ["SHIPYARD_EXIT_AT"].split())
    bx, by = place(find(form, "push button", "выход"))
    for name, moves, (x, y) in SHIP:
        part = find(form, "push button", name)
        act(part, "взять")
        for m in moves:
            act(part, MOVES[m])
        act(part, "поставить")
        wait_for("%s at %d,%d" % (name, x, y), lambda: place(part) == (bx - ex + x, by - ey + y))
    note("shipyard: the nine parts carried into the ship by their actions")
    part = find(form, "push button", "мачта")
    act(part, "взять")
    act(part, "передвинуть влево")
    act(part, "вернуть на место")
    wait_for("the mast put back", lambda: place(part) == (bx - ex + 616, by - ey + 264))
    note("shipyard: put back returns a part to where it was picked up")
    press(find(form, "push button", "выход"))


# --- devices and journey --------------------------------------------------------------------

def click_to_remove_table(program):
    """The program's own table, as click_to_remove_table prints it: the window's name, the title,
    the instruction, and what the odd and the fitting pictures show."""
    out = subprocess.run([os.environ["CLICK_TO_REMOVE_TABLE"], program], check=True, capture_output=True,
                         text=True, encoding="utf-8").stdout
    table = {"odd": [], "fitting": []}
    for line in out.splitlines():
        kind, _, rest = line.partition(" ")
        if kind in ("name", "title", "instruction"):
            table[kind] = rest
        elif kind == "picture":
            fields = rest.split(" ", 6)
            table[fields[5]].append(fields[6])
    return table


def click_to_remove(program):
    def play(app):
        table = click_to_remove_table(program)
        name, title, instruction = table["name"], table["title"], table["instruction"]
        odd, fitting = table["odd"], table["fitting"]
        form = window(app, name)
        # Every picture a button alike: nothing tells the odd ones from the others.
        expect_all(form, title, [("label", title), ("label", instruction), ("push button", "Выход")] +
                   [("push button", p) for p in odd + fitting])
        for p in fitting + odd:
            press(find(form, "push button", p))
        for p in odd:
            wait_for(p + " to go", lambda: not any(n.get_name() == p for n in nodes(form)))
        expect_all(form, title + " after the presses", [("push button", p) for p in fitting])
        note("%s: every picture pressed; %s gone, the others stay" % (title, ", ".join(odd)))
        press(find(form, "push button", "Выход"))

    return play


PROGRAMS = {
    "workbook": workbook,
    "crossword": crossword,
    "wordmaker": wordmaker,
    "shipyard": shipyard,
    "devices": click_to_remove("devices"),
    "journey": click_to_remove("journey"),
}


CHANGES = None
NOTICES = None


def main():
    global CHANGES, NOTICES
    program, listening = sys.argv[1], sys.argv[2]
    CHANGES = NameChanges()
    NOTICES = Notifications()
    # A call the registry answers after it has taken the listener: then the program may start.
    Atspi.get_desktop(0).get_child_count()
    open(listening, "w").close()
    app = the_application(program)
    PROGRAMS[program](app)
    note(program + ": done")


if __name__ == "__main__":
    main()
