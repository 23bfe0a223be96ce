"""check_menu.py <root> <menu file>...: reads each desktop's applications menu as that desktop would,
with what an unpacked package under <root> installs (the menu folder, the desktop entries, the
folder's name) beside the system's own, and checks that the folder "Информатика для малышей" stands at
the menu's top level with the launcher first and the six programs after it, and that no program
shows anywhere else in the menu (the launcher may: it names Education, as the programs do). Prints
each menu's folder; exits non-zero on a failure."""
import os
import shutil
import sys
import tempfile

root = sys.argv[1]
config = tempfile.mkdtemp()
# The merge file, with its folder of entries under root (the package names it from /).
merged = os.path.join(config, "menus", "applications-merged")
os.makedirs(merged)
with open(f"{root}/etc/xdg/menus/applications-merged/ru.informatika.menu") as f:
    text = f.read()
with open(os.path.join(merged, "ru.informatika.menu"), "w") as f:
    f.write(text.replace("<AppDir>/usr/share/", f"<AppDir>{root}/usr/share/"))
os.environ["XDG_CONFIG_HOME"] = tempfile.mkdtemp()
os.environ["XDG_CONFIG_DIRS"] = f"{config}:/etc/xdg"
os.environ["XDG_DATA_HOME"] = tempfile.mkdtemp()
os.environ["XDG_DATA_DIRS"] = f"{root}/usr/share:/usr/share"
os.environ["LANGUAGE"] = "ru"  # the names a Russian desktop shows
import xdg.Menu  # noqa: E402 (after the environment, which pyxdg reads once)

FOLDER = "Информатика для малышей"
LAUNCHER = "ru.informatika.Launcher.desktop"
PROGRAMS = ["ru.informatika.Workbook.desktop", "ru.informatika.Crossword.desktop",
            "ru.informatika.Wordmaker.desktop", "ru.informatika.Shipyard.desktop",
            "ru.informatika.Devices.desktop", "ru.informatika.Journey.desktop"]

failures = 0


def fail(message):
    global failures
    print(f"FAIL: {message}", file=sys.stderr)
    failures += 1


def shown(entry):
    # hidden only for want of the command on this machine (TryExec), which the package brings
    return entry.Show is True or entry.Show == "NoExec"


def walk(menu, path, found):
    """Every place an entry of ours shows: (entry id, path of menu names). The menus' contents as
    their rules make them, before their layouts order them (pyxdg lays out Xfce's <Merge type="all"/>
    as nothing at all)."""
    for entry in menu.MenuEntries:
        if shown(entry) and entry.DesktopFileID in [LAUNCHER] + PROGRAMS:
            found.append((entry.DesktopFileID, "/".join(path)))
    for submenu in menu.Submenus:
        walk(submenu, path + [submenu.getName()], found)


for menu_file in sys.argv[2:]:
    name = os.path.basename(menu_file)
    # Read as applications.menu, the name whose merge folder is applications-merged whatever the
    # desktop's prefix (as the desktops do; pyxdg would look in <prefix>applications-merged).
    folder = tempfile.mkdtemp()
    shutil.copy(menu_file, os.path.join(folder, "applications.menu"))
    menu = xdg.Menu.parse(os.path.join(folder, "applications.menu"))
    found = []
    walk(menu, [], found)
    ours = [m for m in menu.Submenus if m.getName() == FOLDER]
    if len(ours) != 1:
        fail(f"{name}: {len(ours)} top-level folders named {FOLDER}")
        continue
    listed = [e.DesktopFileID for e in ours[0].getEntries(show_hidden=True)
              if isinstance(e, xdg.Menu.MenuEntry) and shown(e)]
    if listed != [LAUNCHER] + PROGRAMS:
        fail(f"{name}: the folder shows {listed}, not {[LAUNCHER] + PROGRAMS}")
    elsewhere = [f"{entry} in {where}" for entry, where in found if where != FOLDER and entry != LAUNCHER]
    if elsewhere:
        fail(f"{name}: a program shows elsewhere too: {', '.join(elsewhere)}")
    launcher = sorted({where for entry, where in found if entry == LAUNCHER and where != FOLDER})
    print(f"{name}: {FOLDER}: {' '.join(listed)}; no program elsewhere"
          + (f" (the launcher also in {', '.join(launcher)})" if launcher else ""))

sys.exit(1 if failures else 0)
