// check_menu_lxqt: prints LXQt's applications menu as its panel reads it with libqtxdg, the folders
// and entries after every rule of the menu files (XDG_CONFIG_DIRS, XDG_DATA_DIRS) is applied: an
// XML document of <Menu title="..."> holding <AppLink id="..."/> and <Separator/>. Built and run by
// the package check only (check_menu.py).
#include <QCoreApplication>
#include <QTextStream>
#include <XdgMenu>

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    XdgMenu menu;
    menu.setEnvironments(QStringLiteral("LXQt"));
    if (!menu.read(XdgMenu::getMenuFileName(QStringLiteral("lxqt-applications.menu")))) {
        QTextStream(stderr) << menu.errorString() << '\n';
        return 1;
    }
    QTextStream(stdout) << menu.xml().toString();
    return 0;
}
