// A dump of a program's windows as it builds them: every widget's kind, name, geometry, visibility,
// text, font, palette and accessible name and description, one line each, and a picture of every
// window. A change that must not change what the programs show (a rename, a fold of files) leaves the
// dump and the pictures as they were:
//
//   build/tests/dump/dump_workbook OUT_DIR     (OUT_DIR/windows.txt, OUT_DIR/<window>.png)
//
// on the offscreen platform of the tests (QT_QPA_PLATFORM as ctest sets it for the program tests).
#include "ui/controls/Window.h"
#include "ui/platform/Application.h"
#include "ui/platform/Clock.h"

#if defined(DUMP_workbook)
#include "workbook/Workbook.h"
#define MAKE std::make_unique<workbook::Workbook>()
#define LARGEST workbook::largestWindow
#elif defined(DUMP_crossword)
#include "crossword/CrosswordWindow.h"
#define MAKE std::make_unique<crossword::CrosswordWindow>()
#define LARGEST crossword::largestWindow
#elif defined(DUMP_wordmaker)
#include "wordmaker/WordmakerWindow.h"
#define MAKE std::make_unique<wordmaker::WordmakerWindow>()
#define LARGEST wordmaker::largestWindow
#elif defined(DUMP_shipyard)
#include "shipyard/ShipyardWindow.h"
#define MAKE std::make_unique<shipyard::ShipyardWindow>()
#define LARGEST shipyard::largestWindow
#elif defined(DUMP_devices)
#include "sorting/devices/Devices.h"
#define MAKE std::make_unique<sorting::ClickToRemove>(devices::screenTable())
#define LARGEST devices::largestWindow
#elif defined(DUMP_journey)
#include "sorting/journey/Journey.h"
#define MAKE std::make_unique<sorting::ClickToRemove>(journey::screenTable())
#define LARGEST journey::largestWindow
#elif defined(DUMP_informatika)
#include "launcher/LauncherWindow.h"
#include "launcher/TeacherGuide.h"
// The launcher's window and its teacher's guide, which the window makes when it is first opened.
struct Informatika {
    launcher::LauncherWindow window;
    launcher::TeacherGuide guide;
};
#define MAKE std::make_unique<Informatika>()
#define LARGEST launcher::windowSize
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The widget's kind: the first of ui's classes it is, or else Qt's own class.
QString kindOf(const QObject *o) {
    for (const QMetaObject *m = o->metaObject(); m; m = m->superClass())
        if (QByteArray(m->className()).startsWith("ui::"))
            return QString::fromLatin1(m->className());
    return QString::fromLatin1(o->metaObject()->className());
}

QString colours(const QPalette &p) {
    QStringList out;
    for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                      QPalette::Button, QPalette::ButtonText})
        out << p.color(role).name();
    return out.join(u' ');
}

void dump(QTextStream &out, const QWidget *w, int depth) {
    const QRect g = w->geometry();
    const QFont f = w->font();
    out << QString(depth * 2, u' ') << kindOf(w) << u' ' << w->objectName() << u' ' << g.x() << u',' << g.y()
        << u' ' << g.width() << u'x' << g.height() << (w->isVisibleTo(w->window()) ? " shown" : " hidden")
        << " text=\"" << w->property("text").toString() << "\" font=\"" << f.family() << u' ' << f.pixelSize()
        << "px w" << f.weight() << (f.italic() ? " italic" : "") << "\" palette=\"" << colours(w->palette())
        << "\" name=\"" << w->accessibleName() << "\" description=\"" << w->accessibleDescription() << "\"\n";
    for (const QObject *child : w->children())
        if (const auto *cw = qobject_cast<const QWidget *>(child); cw && !cw->isWindow())
            dump(out, cw, depth + 1);
}

} // namespace

int main(int argc, char **argv) {
    ui::Application app(argc, argv, LARGEST);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(dir);
    ui::VirtualClock clock; // no timer runs while the windows are read
    ui::Clock::setCurrent(&clock);
    auto program = MAKE;
    QList<ui::Window *> forms;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *form = qobject_cast<ui::Window *>(w))
            forms << form;
    std::sort(forms.begin(), forms.end(), [](const ui::Window *a, const ui::Window *b) {
        return a->objectName().size() != b->objectName().size()
                   ? a->objectName().size() < b->objectName().size()
                   : a->objectName() < b->objectName();
    });
    QFile file(dir + QStringLiteral("/windows.txt"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QTextStream out(&file);
    for (ui::Window *form : forms) {
        form->showAndActivate();
        QApplication::processEvents();
        out << "window " << kindOf(form) << u' ' << form->objectName() << " title=\"" << form->windowTitle()
            << "\"\n";
        dump(out, form, 1);
        form->grab().save(dir + u'/' + form->objectName() + QStringLiteral(".png"));
        form->hide();
    }
    program.reset();
    ui::Clock::setCurrent(nullptr);
    return 0;
}
