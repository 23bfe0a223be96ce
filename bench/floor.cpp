// The floor of the start-up figures: the least Qt Widgets program that shows a window with one label.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Привет!"));
    label.show();
    return QApplication::exec();
}
