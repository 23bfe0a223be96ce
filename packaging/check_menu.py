"""check_menu.py <root> <LXQt menu reader>: reads the applications menu of every desktop Debian
offers with that desktop's own menu library, with what an unpacked package under <root> installs
(the merge file, the desktop entries, the folder's name and the commands) put where an installed
package puts them, beside this machine's own: gnome-menus (GNOME's classic menus), Xfce's garcon,
LXQt's libqtxdg (the reader given, built from check_menu_lxqt.cpp), LXDE's menu-cache, MATE's and
Cinnamon's menus and KDE's kbuildsycoca; and GNOME Shell's app grid and search, which read no menu
but GIO's list of applications. Checks that in each menu the folder "Информатика для малышей" stands
at the top level with the launcher first and the six programs after it, each once, and none of them
anywhere else; that GNOME's grid shows all seven and its search finds each by its Russian name.
Prints what each library shows; exits non-zero on a failure."""
import atexit
import json
import os
import shutil
import subprocess
import sys
import tempfile

FOLDER = "Информатика для малышей"
LAUNCHER = "ru.informatika.Launcher.desktop"
PROGRAMS = ["ru.informatika.Workbook.desktop", "ru.informatika.Crossword.desktop",
            "ru.informatika.Wordmaker.desktop", "ru.informatika.Shipyard.desktop",
            "ru.informatika.Devices.desktop", "ru.informatika.Journey.desktop"]
OURS = [LAUNCHER] + PROGRAMS
SEPARATOR = "---"
# The folder as its layout orders it, where a library keeps the order.
LAYOUT = [LAUNCHER, SEPARATOR] + PROGRAMS


# Readers: each runs in a process of its own (the GObject menu libraries of GNOME, MATE and
# Cinnamon are forks that register the same type names) and prints, as JSON, every place where an
# entry of ours or a separator in a folder of ours shows: [folder names from the top, entry id].
def gmenu_family(namespace, version, menu_file):
    import gi
    gi.require_version(namespace, version)
    lib = getattr(__import__("gi.repository", fromlist=[namespace]), namespace)
    tree = lib.Tree.new(menu_file, lib.TreeFlags.NONE)
    tree.load_sync()
    found = []

    def walk(directory, path):
        it = directory.iter()
        while (kind := it.next()) != lib.TreeItemType.INVALID:
            if kind == lib.TreeItemType.ENTRY:
                found.append([path, it.get_entry().get_desktop_file_id()])
            elif kind == lib.TreeItemType.ALIAS:  # an entry shown inline in its parent
                found.append([path, it.get_alias().get_aliased_entry().get_desktop_file_id()])
            elif kind == lib.TreeItemType.SEPARATOR:
                found.append([path, SEPARATOR])
            elif kind == lib.TreeItemType.DIRECTORY:
                sub = it.get_directory()
                walk(sub, path + [sub.get_name()])

    walk(tree.get_root_directory(), [])
    return found


def garcon():
    import gi
    gi.require_version("Garcon", "1.0")
    from gi.repository import Garcon
    Garcon.set_environment("XFCE")
    menu = Garcon.Menu.new_applications()
    menu.load(None)
    found = []

    def walk(menu, path):
        for element in menu.get_elements():
            if isinstance(element, Garcon.MenuItem):
                if not element.get_no_display() and element.get_show_in_environment() and not element.get_hidden():
                    found.append([path, element.get_desktop_id()])
            elif isinstance(element, Garcon.MenuSeparator):
                found.append([path, SEPARATOR])
            elif isinstance(element, Garcon.Menu) and element.get_visible():
                walk(element, path + [element.get_name()])

    walk(menu, [])
    return found


def menu_cache():
    """menu-cache-gen writes the menu as menu-cached hands it to LXDE's panel: a header (the version,
    the menu file, a count and that many watched folders and files, the desktops' names), then the
    root folder. A folder is "+id", its name, comment, icon, .directory file and folder index, then
    its contents up to an empty line; an entry is "-id", its name, comment, icon, file, folder index,
    generic name, command, flags and the desktops it is only shown in; a separator is "-" alone. The
    panel hides an entry whose flags say NoDisplay (4) or whose desktops (a mask: LXDE is 1) leave
    LXDE out."""
    out = os.path.join(os.environ["XDG_CACHE_HOME"], "menu-cache")
    subprocess.run(["/usr/lib/menu-cache/menu-cache-gen", "-i", "applications.menu", "-o", out,
                    "-l", "ru_RU.UTF-8"], check=True)
    with open(out, encoding="utf-8") as f:
        lines = f.read().split("\n")
    position = 2
    position += 1 + int(lines[position]) + 1  # the watched folders and files, the desktops' names
    found = []

    def folder(path):
        nonlocal position
        while position < len(lines) and lines[position] != "":
            line = lines[position]
            if line.startswith("+"):
                name = lines[position + 1]
                position += 6
                folder(path + [name])
                position += 1  # the empty line that closes it
            elif line == "-":
                found.append([path, SEPARATOR])
                position += 1
            else:
                flags, show_in = int(lines[position + 8]), int(lines[position + 9])
                if not flags & 4 and (show_in == 0 or show_in & 1):
                    found.append([path, line[1:]])
                position += 10

    assert lines[position].startswith("+"), lines[position]
    position += 6
    folder([])
    return found


def lxqt(reader):
    import xml.etree.ElementTree as ElementTree
    text = subprocess.run([reader], check=True, capture_output=True, text=True).stdout
    found = []

    def walk(menu, path):
        for element in menu:
            if element.tag == "AppLink":
                found.append([path, element.get("id")])
            elif element.tag == "Separator":
                found.append([path, SEPARATOR])
            elif element.tag == "Menu":
                walk(element, path + [element.get("title")])

    walk(ElementTree.fromstring(text), [])
    return found


def kde():
    """kbuildsycoca5 --menutest prints each entry of the menu as KDE's would show it, one a line:
    the path of folder names ending in "/", a tab, the entry's id, a tab. No order, no separators."""
    out = subprocess.run(["kbuildsycoca5", "--noincremental", "--menutest"], check=True,
                         capture_output=True, text=True).stdout
    found = []
    for line in out.splitlines():
        path, _, rest = line.partition("\t")
        found.append([[p for p in path.split("/") if p], rest.split("\t")[0]])
    return found


def gio():
    """GNOME Shell's grid: every application GIO lists that should be shown; its search: GIO's
    search of the desktop entries, per entry of ours by its name."""
    from gi.repository import Gio
    apps = {a.get_id(): a for a in Gio.AppInfo.get_all()}
    shown = [i for i in OURS if i in apps and apps[i].should_show()]
    search = {}
    for i in OURS:
        if i in apps:
            name = apps[i].get_name()
            search[name] = [hit for group in Gio.DesktopAppInfo.search(name) for hit in group]
    return {"shown": shown, "search": search}


# name shown in the report: the desktop in XDG_CURRENT_DESKTOP, XDG_MENU_PREFIX, its reader, whether
# it keeps the layout's order and separators
MENUS = {
    "GNOME classic menu (gnome-menus)": ("GNOME", "gnome-", lambda _: gmenu_family("GMenu", "3.0", "gnome-applications.menu"), True),
    "Xfce (garcon)": ("XFCE", "xfce-", lambda _: garcon(), True),
    "LXQt (libqtxdg)": ("LXQt", "lxqt-", lxqt, True),
    "LXDE (menu-cache)": ("LXDE", "lxde-", lambda _: menu_cache(), True),
    "MATE (mate-menus)": ("MATE", "mate-", lambda _: gmenu_family("MateMenu", "2.0", "mate-applications.menu"), True),
    "Cinnamon (cinnamon-menus)": ("X-Cinnamon", "cinnamon-", lambda _: gmenu_family("CMenu", "3.0", "cinnamon-applications.menu"), True),
    "KDE Plasma (kbuildsycoca5)": ("KDE", "", lambda _: kde(), False),
}
GRID = "GNOME Shell's grid and search (GIO)"

if len(sys.argv) == 4 and sys.argv[1] == "--read":
    name, reader = sys.argv[2], sys.argv[3]
    json.dump(gio() if name == GRID else MENUS[name][2](reader), sys.stdout)
    sys.exit(0)

root, reader = sys.argv[1], os.path.abspath(sys.argv[2])
work = tempfile.mkdtemp()
atexit.register(shutil.rmtree, work, ignore_errors=True)


def scratch(name):
    path = os.path.join(work, name)
    os.makedirs(path)
    return path


# The machine's menu files and our merge file beside them, as in /etc/xdg/menus once the package is
# installed (a menu's own merge folders are named relative to its file).
config = scratch("config")
shutil.copytree("/etc/xdg/menus", os.path.join(config, "menus"), symlinks=True)
merged = os.path.join(config, "menus", "applications-merged")
os.makedirs(merged, exist_ok=True)
shutil.copy(os.path.join(root, "etc/xdg/menus/applications-merged/ru.informatika.menu"), merged)
base = dict(os.environ,
            XDG_CONFIG_DIRS=config, XDG_DATA_DIRS=f"{root}/usr/share:/usr/share",
            XDG_CONFIG_HOME=scratch("home-config"), XDG_DATA_HOME=scratch("home-data"),
            XDG_RUNTIME_DIR=scratch("runtime"),
            PATH=f"{root}/usr/bin:{os.environ['PATH']}",  # the commands the entries try
            LANGUAGE="ru", LANG="C.UTF-8", QT_QPA_PLATFORM="offscreen")

failures = 0


def fail(message):
    global failures
    print(f"FAIL: {message}", file=sys.stderr)
    failures += 1


def read(name, desktop, prefix):
    # each reader with a cache of its own (KDE's and LXDE's caches are of one menu)
    env = dict(base, XDG_CURRENT_DESKTOP=desktop, XDG_MENU_PREFIX=prefix, XDG_CACHE_HOME=tempfile.mkdtemp(dir=work))
    if not prefix:  # KDE's menu file is its default, kf5-applications.menu
        del env["XDG_MENU_PREFIX"]
    done = subprocess.run([sys.executable, __file__, "--read", name, reader], env=env,
                          capture_output=True, text=True)
    if done.returncode != 0:
        fail(f"{name}: the reader failed: {done.stderr.strip()}")
        return None
    return json.loads(done.stdout)


short = {i: i.removeprefix("ru.informatika.").removesuffix(".desktop") for i in OURS}
short[SEPARATOR] = "|"
for name, (desktop, prefix, _, ordered) in MENUS.items():
    found = read(name, desktop, prefix)
    if found is None:
        continue
    folder = [entry for path, entry in found if path == [FOLDER]]
    elsewhere = sorted({f"{short[entry]} in {'/'.join(path) or 'the top level'}" for path, entry in found
                        if entry in OURS and path != [FOLDER]})
    if ordered and folder != LAYOUT:
        fail(f"{name}: the folder shows {folder}, not {LAYOUT}")
    elif not ordered and sorted(e for e in folder if e != SEPARATOR) != sorted(OURS):
        fail(f"{name}: the folder shows {folder}, not each of {OURS} once")
    if elsewhere:
        fail(f"{name}: shown elsewhere too: {', '.join(elsewhere)}")
    print(f"{name}: «{FOLDER}»: {' '.join(short[e] for e in folder) or 'nothing'}; "
          + (f"also {', '.join(elsewhere)}" if elsewhere else "nowhere else"))

grid = read(GRID, "GNOME", "gnome-")
if grid is not None:
    if grid["shown"] != OURS:
        fail(f"{GRID}: the grid shows {grid['shown']}, not {OURS}")
    for i in OURS:
        names = [n for n, hits in grid["search"].items() if i in hits[:1]]
        if not names:
            fail(f"{GRID}: a search for its name does not find {i} first: {grid['search']}")
    print(f"{GRID}: the grid shows {' '.join(short[e] for e in grid['shown'])}; search finds "
          + ", ".join(f"«{n}» → {short.get(hits[0], hits[0]) if hits else 'nothing'}" for n, hits in grid["search"].items()))

sys.exit(1 if failures else 0)
