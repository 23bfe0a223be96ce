// devices' action: a click on an odd picture removes it, and what lay under it is repainted (against
// bare labels showing the same pictures, one hidden on its click). The picture is shown again between
// two counted removals.
#include "sorting/devices/Devices.h"
#include "Harness.h"

#include <QPainter>
#include <QSvgRenderer>

#include <vector>

namespace {

QRect rectOf(const ui::Rect &r) {
    return {r.left, r.top, r.width, r.height};
}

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

// The window on bare Qt widgets, from devices' own table: its ground, the title and instruction
// labels, the pictures (the odd ones hidden on their click).
struct BareScreen {
    QWidget window;
    std::vector<bench::ClickableLabel *> images;

    BareScreen() {
        const sorting::ScreenTable &t = devices::screenTable();
        window.setFixedSize(devices::largestWindow);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, t.color);
        window.setPalette(p);
        auto *title = new QLabel(QString::fromUtf8(t.title.text), &window);
        title->setGeometry(rectOf(t.title.rect));
        title->setFont(bench::font(45, true));
        auto *instruction = new QLabel(QString::fromUtf8(t.instruction.text), &window);
        instruction->move(t.instruction.rect.left, t.instruction.rect.top);
        instruction->setFont(bench::font(19, true));
        for (const sorting::Picture &pic : t.pictures) {
            auto *image = new bench::ClickableLabel(&window);
            image->setGeometry(rectOf(pic.rect));
            image->setPixmap(render(pic.path, image->size()));
            if (pic.role == sorting::Role::Odd)
                image->onClick = [image] { image->hide(); };
            images.push_back(image);
        }
        bench::showAndExpose(&window);
    }
};

// The odd pictures' indices in the table.
std::vector<size_t> oddPictures() {
    std::vector<size_t> odd;
    const std::vector<sorting::Picture> &pictures = devices::screenTable().pictures;
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].role == sorting::Role::Odd)
            odd.push_back(i);
    return odd;
}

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
        images.assign(form->images.begin(), form->images.end());
    }
    const std::vector<size_t> odd = oddPictures();
    const auto picture = [&](int i) { return images[odd[size_t(i) % odd.size()]]; };
    bench::perEvent(
        o, [&](int i) { bench::click(picture(i)); },
        [&](int i) {
            picture(i)->show();
            bench::settle();
        });
}

} // namespace

int main(int argc, char **argv) {
    return bench::main(argc, argv, devices::largestWindow, {{"remove", removePicture}});
}
