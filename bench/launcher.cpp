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
        window.setFixedSize(launcher::windowSize);
        for (int i = 0; i < 6; ++i) {
            auto *tile = new QPushButton(QString::fromUtf8(launcher::programs[i].title), &window);
            tile->setGeometry(16 + 232 * (i % 3), 72 + 200 * (i / 3), 216, 184);
            tile->setFont(bench::font(19, true));
            QPixmap picture(128, 128);
            picture.fill(Qt::transparent);
            QPainter(&picture).fillRect(16, 16, 96, 96, Qt::darkCyan);
            tile->setIcon(QIcon(picture));
            tile->setIconSize({128, 128});
            controls.push_back(tile);
        }
        auto *large = new QCheckBox(QStringLiteral("Крупно — для интерактивной доски"), &window);
        large->setGeometry(16, 480, 560, 40);
        large->setFont(bench::font(19, true));
        auto *exit = new QPushButton(QStringLiteral("Выход"), &window);
        exit->setGeometry(600, 482, 96, 36);
        exit->setFont(bench::font(16, true));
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
