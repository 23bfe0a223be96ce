// The floor of the start-up figures: the least Qt Widgets program that shows a window of a program's
// size with one label in that program's main face. It does nothing that a program does not do: a
// plain QApplication, one top-level QWidget and one QLabel, shown before the event loop.
//
//   bench_floor (--size WIDTHxHEIGHT | --maximized) [--face FAMILY] [--pixels N] [--bold] [--italic]
//               [--text TEXT]
//
// --size is the window's client size; --maximized opens it maximized, as wordmaker and shipyard do.
// --face is an installed font family (the one that the program's main face resolves to) and --pixels
// its character height.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    int width = 0, height = 0, pixels = 11;
    bool maximized = false, bold = false, italic = false;
    QString face, text = QStringLiteral("Привет!");
    for (int i = 1; i < argc; ++i) {
        const char *a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(a, "--size") && hasValue && std::sscanf(argv[i + 1], "%dx%d", &width, &height) == 2)
            ++i;
        else if (!std::strcmp(a, "--maximized"))
            maximized = true;
        else if (!std::strcmp(a, "--face") && hasValue)
            face = QString::fromUtf8(argv[++i]);
        else if (!std::strcmp(a, "--pixels") && hasValue)
            pixels = std::atoi(argv[++i]);
        else if (!std::strcmp(a, "--bold"))
            bold = true;
        else if (!std::strcmp(a, "--italic"))
            italic = true;
        else if (!std::strcmp(a, "--text") && hasValue)
            text = QString::fromUtf8(argv[++i]);
        else {
            std::fprintf(
                stderr,
                "usage: %s (--size WxH | --maximized) [--face FAMILY] [--pixels N] [--bold] [--italic] "
                "[--text TEXT]\n",
                argv[0]);
            return 2;
        }
    }

    QWidget window;
    QLabel label(text, &window);
    QFont font = label.font();
    if (!face.isEmpty())
        font.setFamily(face);
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    label.setFont(font);
    label.move(8, 8);
    label.adjustSize();
    if (maximized) {
        window.showMaximized();
    } else {
        if (width > 0 && height > 0)
            window.resize(width, height);
        window.show();
    }
    return QApplication::exec();
}
