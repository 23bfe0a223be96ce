// devices' action: a click on an odd picture removes it, and what lay under it is repainted (against
// bare labels showing the same pictures, one hidden on its click). The picture is shown again between
// two counted removals.
#include "sorting/devices/Devices.h"
#include "Harness.h"
#include "ui/Colors.h"

#include <QPainter>
#include <QSvgRenderer>

#include <vector>

namespace {

struct Shown {
    const char *name;
    QRect rect;
    const char *path;
};

// The seven pictures where the window shows them (client coordinates at factor 1), later over
// earlier.
const Shown pictures[7] = {
    {"keyboard", {255, 376, 209, 81}, ":/devices/keyboard.svg"},
    {"mouse", {471, 232, 137, 81}, ":/devices/mouse.svg"},
    {"monitor", {263, 104, 233, 225}, ":/devices/monitor.svg"},
    {"taxi", {495, 328, 233, 209}, ":/devices/taxi.svg"},
    {"plane", {615, 104, 161, 161}, ":/devices/plane.svg"},
    {"locomotive", {7, 392, 225, 193}, ":/devices/locomotive.svg"},
    {"systemUnit", {39, 112, 193, 201}, ":/devices/systemunit.svg"},
};
const int odd[3] = {3, 4, 5}; // the taxi, the plane, the locomotive

QPixmap render(const char *path, QSize size) {
    const QString file = QString::fromLatin1(path);
    if (!file.endsWith(QStringLiteral(".svg")))
        return QPixmap(file).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QSvgRenderer(file).render(&p);
    return pixmap;
}

// The window on bare Qt widgets: a lime ground, the title and instruction labels, the pictures.
struct BareScreen {
    QWidget window;
    std::vector<bench::ClickableLabel *> images;

    BareScreen() {
        window.setFixedSize(823, 607);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, ui::clLime);
        window.setPalette(p);
        auto *title = new QLabel(QStringLiteral("Найдите устройства компьютера"), &window);
        title->setGeometry(-1, 24, 824, 58);
        title->setFont(bench::font(45, true));
        auto *instruction = new QLabel(QStringLiteral("Уберите лишние предметы"), &window);
        instruction->move(287, 544);
        instruction->setFont(bench::font(19, true));
        for (const Shown &s : pictures) {
            auto *image = new bench::ClickableLabel(&window);
            image->setGeometry(s.rect);
            image->setPixmap(render(s.path, s.rect.size()));
            images.push_back(image);
        }
        for (int k : odd)
            images[k]->onClick = [image = images[k]] { image->hide(); };
        bench::showAndExpose(&window);
    }
};

void removePicture(const bench::Options &o) {
    std::vector<QWidget *> images;
    std::unique_ptr<BareScreen> bare;
    std::unique_ptr<sorting::ClickToRemove> form;
    if (o.bare) {
        bare = std::make_unique<BareScreen>();
        images.assign(bare->images.begin(), bare->images.end());
    } else {
        form = std::make_unique<sorting::ClickToRemove>(devices::screenTable());
        bench::showAndExpose(form.get());
        for (const Shown &s : pictures)
            images.push_back(form->findChild<QWidget *>(QString::fromLatin1(s.name)));
    }
    bench::perEvent(
        o, [&](int i) { bench::click(images[odd[i % 3]]); },
        [&](int i) {
            images[odd[i % 3]]->show();
            bench::settle();
        });
}

} // namespace

int main(int argc, char **argv) {
    return bench::main(argc, argv, devices::largestWindow, {{"remove", removePicture}});
}
