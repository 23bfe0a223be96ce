"""A screen reader's view of a running program: an AT-SPI client that finds the program's controls by
role and name, presses them through their actions and reads what they say. Started by the
<program>_atspi.sh tests with Debian's own python3 (python3-gi, gir1.2-atspi-2.0):

    atspi.py <program> <file>

It listens for the announcements first and makes the file once it does: the program is to be started
after that, since Qt's bridge sends only the kinds of event that listeners had asked the registry for
when the program started. Every check prints a line; the first that fails ends the client with
status 1.
"""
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


def press(node):
    for i in range(node.get_n_actions()):
        if node.get_action_name(i) == "Press":
            node.do_action(i)
            return
    fail(described(node) + " has no press action")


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


# --- workbook -------------------------------------------------------------------------------

CIPHER1 = "УОТВСКЛБИ"
CIPHER2 = "РЛИСВЕДЮУМКАГЬЖЗОБЧЫШТЯНП"
CLUES1 = ["(1,2)", "(2,3)", "(1,1)", "(3,2)"]
CLUES2 = ["(4,4)", "(4,2)", "(1,4)", "(4,1)", "(4,3)", "(1,4)", "(2,5)", "(4,4)", "(4,2)", "(1,1)",
          "(1,4)", "(3,2)", "(2,2)", "(3,3)", "(2,3)", "(2,1)", "(4,5)", "(2,1)", "(5,5)", "(2,3)"]
WORDS = ["Терпенье", "До", "Всё", "Не", "Труд", "А", "Кормит", "И", "Перетрут", "Добра", "Доводит",
         "Человека", "Лень", "Но", "Портит"]
CLUES3 = ["(2,4)", "(3,2)", "(1,3)", "(3,4)", "(1,1)", "(3,1)"]
# The given figures of screens 4 to 6 and the number of their slots.
GRIDS = {
    4: (["треугольник", "круг", "квадрат", "квадрат", "треугольник", "круг", "круг", "квадрат"], 1),
    5: (["треугольник", "квадрат", "круг", "квадрат", "круг"], 4),
    6: (["круг", "треугольник", "квадрат"], 6),
}
PICTURES = {7: "четыре машины и пять самолётов", 8: "три куклы и три мишки",
            9: "семь воздушных шариков и четыре мяча"}
CARDS = ["ботинки", "вязаная шапка", "туфли", "кроссовки", "брюки", "юбка", "шляпа", "свитер", "кепка",
         "платье"]


def frame_controls(n):
    expected = [("push button", str(k)) for k in range(1, 11) if k != n]
    expected += [("push button", "Выход"), ("push button", "Готово"), ("push button", "<<Сначала")]
    return expected


def puzzle_controls(n):
    if n == 1:
        return [("push button", c) for c in CIPHER1] + [("text", c) for c in CLUES1]
    if n == 2:
        return [("push button", c) for c in CIPHER2] + [("text", c) for c in CLUES2]
    if n == 3:
        return [("push button", w) for w in WORDS] + [("text", c) for c in CLUES3]
    if n in GRIDS:
        given, slots = GRIDS[n]
        return [("push button", f) for f in given] + [("push button", "знак вопроса")] * slots
    if n in PICTURES:
        return [("push button", "знак вопроса")]
    return [("push button", "знак вопроса")] * 10 + [("image", c) for c in CARDS]


def verdict_text(screen):
    for node in nodes(screen):
        if node.get_role_name() == "label" and node.get_description() == "Ответ":
            return node.get_name()
    fail("no verdict label")


def jump(screen, n):
    press(find(screen, "push button", str(n)))


def workbook(app):
    changes = CHANGES
    screen = window(app, "Задание 1")
    expect_all(screen, "screen 1", frame_controls(1) + puzzle_controls(1))
    find(screen, "label", "", "Ответ")

    # Screen 1 played through the accessibility interface alone: В, О, Л, К and Done.
    changes.forget()
    for letter in "ВОЛК":
        press(find(screen, "push button", letter))
    cells = [find(screen, "text", clue) for clue in CLUES1]
    wait_for("the cells to read ВОЛК", lambda: [text_of(c) for c in cells] == list("ВОЛК"))
    note("screen 1: the tiles В, О, Л, К fill the cells " + " ".join(CLUES1))
    press(find(screen, "push button", "Готово"))
    changes.heard("Молодец!")
    wait_for("the verdict label to read Молодец!", lambda: verdict_text(screen) == "Молодец!")
    note("screen 1: the verdict label reads and announces Молодец!")
    next_button = find(screen, "push button", "Дальше>>")
    if any(n.get_name() == "Готово" for n in nodes(screen)):
        fail("screen 1: Готово still shows after the right answer")

    press(next_button)
    screen = window(app, "Задание 2")
    for n in range(2, 11):
        if n > 2:
            jump(screen, n)
            screen = window(app, "Задание %d" % n)
        expect_all(screen, "screen %d" % n, frame_controls(n) + puzzle_controls(n))
        if n == 4:
            # The slot is named by what it shows: circle, triangle; a right Done puts it back to "?".
            slot = find(screen, "push button", "знак вопроса")
            press(slot)
            wait_for("the slot to say круг", lambda: slot.get_name() == "круг")
            press(slot)
            wait_for("the slot to say треугольник", lambda: slot.get_name() == "треугольник")
            changes.forget()
            press(find(screen, "push button", "Готово"))
            changes.heard("Молодец!")
            wait_for("the slot to say знак вопроса again", lambda: slot.get_name() == "знак вопроса")
            note("screen 4: the slot says круг, треугольник, and знак вопроса after Молодец!")
        if n in PICTURES:
            picture = [p for p in nodes(screen) if p.get_role_name() == "image"]
            if len(picture) != 1 or picture[0].get_name() != PICTURES[n]:
                fail("screen %d: its picture is %s" % (n, [described(p) for p in picture]))
        if n == 9:
            sign = find(screen, "push button", "знак вопроса")
            for name in ["знак больше", "знак меньше", "знак равно", "знак больше"]:
                press(sign)
                wait_for("the sign to say " + name, lambda: sign.get_name() == name)
            changes.forget()
            press(find(screen, "push button", "Готово"))
            changes.heard("Молодец!")
            wait_for("the verdict label to read Молодец!", lambda: verdict_text(screen) == "Молодец!")
            note("screen 9: the sign says знак больше, знак меньше, знак равно; > is right")
        if n == 10:
            buttons = [b for b in nodes(screen) if b.get_name() == "знак вопроса"]
            said = sorted(b.get_description() for b in buttons)
            if said != sorted(CARDS):
                fail("screen 10: the category buttons are described as %s" % said)
            press(buttons[0])
            wait_for("the category to say Одежда", lambda: buttons[0].get_name() == "Одежда")
            note("screen 10: each category button is described by its card")
    press(find(screen, "push button", "Выход"))


# --- crossword ------------------------------------------------------------------------------

def crossword(app):
    form = window(app, "Разгадай кроссворд")
    items = ["Кроссворд №1", "Кроссворд №2", "Очистка", "Выход"]
    expect_all(form, "the menu", [("menu item", i) for i in items])
    for title, cells, check in [("Кроссворд №1", 22, "Проверка"), ("Кроссворд №2", 23, "Проверка")]:
        press(find(form, "menu item", title))
        panel = find(form, "panel", title)
        named = wait_for(title + "'s cells", lambda: [
            n for n in nodes(panel) if n.get_role_name() == "text" and n.get_name().startswith(title + ", ")])
        if len(named) != cells:
            fail("%s: %d cells named by word and place, expected %d" % (title, len(named), cells))
        expect_all(panel, title, [("panel", str(k)) for k in range(1, 5)] + [("push button", check)])
        note("%s: e.g. %r" % (title, named[0].get_name()))
    first = find(form, "text", "Кроссворд №2, слово 2 по горизонтали, буква 1")
    tile = find(form, "panel", "2")
    if not tile.get_description().startswith("2. Стандартный алгоритм"):
        fail("the tile 2 of crossword 2 is described as %r" % tile.get_description())
    note("crossword 2: %r; its tiles are described by their hints" % first.get_name())
    press(find(form, "menu item", "Выход"))


# --- wordmaker ------------------------------------------------------------------------------

def wordmaker(app):
    form = window(app, "ПИШИ-ЧИТАЙ")
    expect_all(form, "wordmaker", [("panel", letter) for letter in "АЛГОРИТМИЗАЦИЯ"] + [
        ("push button", "ВЫХОД"), ("push button", "НОВОЕ СЛОВО"), ("push button", "СЛОВО"),
        ("text", "Список слов")])
    find(form, "label", "", "Слово")
    press(find(form, "push button", "ВЫХОД"))


# --- shipyard -------------------------------------------------------------------------------

def shipyard(app):
    form = window(app, "кораблик")
    parts = ["корпус", "парус", "мачта", "солнце", "флаг", "синий круг", "синий круг", "синий круг",
             "якорь"]
    expect_all(form, "shipyard", [("image", p) for p in parts] + [("push button", "выход")])
    press(find(form, "push button", "выход"))


# --- devices and journey --------------------------------------------------------------------

def click_to_remove(title, instruction, odd, fitting):
    def play(app):
        form = window(app, "Form1")
        expect_all(form, title, [("label", title), ("label", instruction), ("push button", "Выход")] +
                   [("push button", p) for p in odd] + [("image", p) for p in fitting])
        for name in odd:
            picture = find(form, "push button", name)
            press(picture)
            wait_for(name + " to go", lambda: gone(picture))
        expect_all(form, title + " after the presses", [("image", p) for p in fitting])
        note("%s: %s removed by their press actions" % (title, ", ".join(odd)))
        press(find(form, "push button", "Выход"))

    return play


PROGRAMS = {
    "workbook": workbook,
    "crossword": crossword,
    "wordmaker": wordmaker,
    "shipyard": shipyard,
    "devices": click_to_remove(
        "Найдите устройства компьютера", "Уберите лишние предметы",
        ["такси", "самолёт", "паровоз"], ["клавиатура", "мышь", "монитор", "системный блок"]),
    "journey": click_to_remove(
        "Что мы возьмём в путешествие?", "Уберите лишнее",
        ["телефон", "книга и циркуль", "будильник", "стопка книг"],
        ["глобус", "спасательный круг", "вещи для пляжа", "карта сокровищ"]),
}


CHANGES = None


def main():
    global CHANGES
    program, listening = sys.argv[1], sys.argv[2]
    CHANGES = NameChanges()
    # A call the registry answers after it has taken the listener: then the program may start.
    Atspi.get_desktop(0).get_child_count()
    open(listening, "w").close()
    app = the_application(program)
    PROGRAMS[program](app)
    note(program + ": done")


if __name__ == "__main__":
    main()
