// The launcher's action: "tab", the keyboard focus moved on by Tab from one control of the window to
// the next (the six tiles, the large switch, the exit button), against the same on a bare Qt window
// of six push buttons with a picture and a name, a check box and a push button at the same places.
#include "Harness.h"
#include "launcher/LauncherWindow.h"
#include "launcher/Programs.h"

#include <QCheckBox>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

struct BareLauncher {
    QWidget window;
    std::vector<QWidget *> controls;

    BareLauncher() {
        using namespace launcher;
        window.setFixedSize(windowSize);
        auto place = [](QWidget *w, const ui::Rect &r) { w->setGeometry(r.left, r.top, r.width, r.height); };
        for (int i = 0; i < int(programs.size()); ++i) {
            auto *tile = new QPushButton(QString::fromUtf8(programs[i].title), &window);
            place(tile, tileAt(i));
            tile->setFont(bench::font(nameFont.height, nameFont.bold));
            QPixmap picture(pictureSize);
            picture.fill(Qt::transparent);
            QPainter(&picture).fillRect(picture.rect().adjusted(16, 16, -16, -16), Qt::darkCyan);
            tile->setIcon(QIcon(picture));
            tile->setIconSize(pictureSize);
            controls.push_back(tile);
        }
        auto *large = new QCheckBox(QString::fromUtf8(largeText), &window);
        place(large, switchAt(0));
        large->setFont(bench::font(switchFont.height, switchFont.bold));
        auto *exit = new QPushButton(QString::fromUtf8(exitText), &window);
        place(exit, exitAt);
        exit->setFont(bench::font(exitFont.height, exitFont.bold));
        controls.push_back(large);
        controls.push_back(exit);
        bench::showAndExpose(&window);
        controls.front()->setFocus();
        bench::settle();
    }
};

void tab(const bench::Options &o) {
    auto press = [](QWidget *window) { QTest::keyClick(window->windowHandle(), Qt::Key_Tab); };
    if (o.bare) {
        BareLauncher bare;
        bench::perEvent(o, [&](int) { press(&bare.window); });
        return;
    }
    launcher::LauncherWindow window;
    bench::showAndExpose(&window);
    bench::perEvent(o, [&](int) { press(&window); });
}

} // namespace

int main(int argc, char **argv) {
    return bench::main(argc, argv, launcher::windowSize, {{"tab", tab}});
}
