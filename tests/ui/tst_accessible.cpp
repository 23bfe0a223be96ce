// What assistive technology is told of the layer's own controls: a panel, picture or shape with a
// click handler is a button whose press action runs the handler, never while it is hidden or
// disabled; one without is a panel or a picture; a control in drag mode is a button played by its
// actions as the keys play it; names, hints and windows.
#include "Support.h"
#include "ui/controls/Hint.h"
#include "ui/controls/Image.h"
#include "ui/controls/Panel.h"
#include "ui/controls/Shape.h"
#include "ui/controls/Window.h"
#include "ui/input/AutoDrag.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRegularExpression>

namespace {

QAccessibleInterface *accessibleOf(QWidget *w) {
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(w);
    if (!a)
        qFatal("no accessible interface for %s", qPrintable(w->objectName()));
    return a;
}

QStringList actionsOf(QWidget *w) {
    QAccessibleActionInterface *actions = accessibleOf(w)->actionInterface();
    return actions ? actions->actionNames() : QStringList{};
}

void act(QWidget *w, const QString &action) {
    accessibleOf(w)->actionInterface()->doAction(action);
}

void press(QWidget *w) {
    act(w, QAccessibleActionInterface::pressAction());
}

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<support::Session> session;
    std::unique_ptr<ui::Window> form;

    // A control of the kind named, shown in the form's client area.
    QWidget *control(const QString &kind) {
        QWidget *c = form->client();
        const ui::Rect r{10, 10, 40, 40};
        QWidget *w;
        if (kind == "panel")
            w = new ui::Panel(c, "tile1", r);
        else if (kind == "picture")
            w = new ui::Image(c, "picture", r);
        else
            w = new ui::Shape(c, "shape", r, ui::Shape::Kind::Circle, ui::blue);
        w->show();
        return w;
    }
    void setClick(QWidget *w, std::function<void()> handler) {
        dynamic_cast<ui::Clickable<QWidget> *>(w)->onClick = std::move(handler);
    }

private slots:
    void initTestCase() { session = std::make_unique<support::Session>(); }
    void cleanupTestCase() { session.reset(); }
    void init() {
        form = std::make_unique<ui::Window>("window");
        form->setFixedClientSize(200, 100);
        form->showAndActivate();
    }
    void cleanup() { form.reset(); }

    void kinds_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("plainRole");
        QTest::newRow("panel") << "panel" << int(QAccessible::Pane);
        QTest::newRow("picture") << "picture" << int(QAccessible::Graphic);
        QTest::newRow("shape") << "shape" << int(QAccessible::Graphic);
    }

    // With a click handler the control is a button, pressed as a click presses it; a hidden or
    // disabled one ignores the press, as it ignores a click.
    void aClickableControlIsAButtonThatPresses_data() { kinds_data(); }
    void aClickableControlIsAButtonThatPresses() {
        QFETCH(QString, kind);
        QWidget *w = control(kind);
        int clicks = 0;
        setClick(w, [&] { ++clicks; });
        QCOMPARE(accessibleOf(w)->role(), QAccessible::Button);
        QVERIFY(actionsOf(w).contains("нажать"));
        act(w, "нажать");
        QCOMPARE(clicks, 1);
        w->setEnabled(false);
        press(w);
        w->setEnabled(true);
        w->hide();
        press(w);
        QCOMPARE(clicks, 1);
        w->show();
        press(w);
        QCOMPARE(clicks, 2);
    }

    // Without one it is a panel or a picture, with nothing to press; it becomes a button once it
    // has a handler, whenever assistive technology first asked about it.
    void aControlWithoutClickHandlerHasNothingToPress_data() { kinds_data(); }
    void aControlWithoutClickHandlerHasNothingToPress() {
        QFETCH(QString, kind);
        QFETCH(int, plainRole);
        QWidget *w = control(kind);
        QCOMPARE(int(accessibleOf(w)->role()), plainRole);
        QVERIFY(!actionsOf(w).contains("нажать"));
        int clicks = 0;
        setClick(w, [&] { ++clicks; });
        QCOMPARE(accessibleOf(w)->role(), QAccessible::Button);
        press(w);
        QCOMPARE(clicks, 1);
    }

    // A control in drag mode is a button. Played by clicks, its press is a click on it (its drag
    // begins and ends); carried, its press picks it up and puts it down, and its moves carry it as
    // the arrow keys do, or put it back. Every action is named in Russian, its localized name the
    // same; Qt's own name of the press is taken too.
    void aDraggedControlIsPlayedByItsActions_data() {
        QTest::addColumn<bool>("carried");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("played by clicks") << false << QStringList{"нажать"};
        QTest::newRow("carried") << true << QStringList{"взять",
                                                        "передвинуть влево",
                                                        "передвинуть вправо",
                                                        "передвинуть вверх",
                                                        "передвинуть вниз",
                                                        "вернуть на место"};
    }
    void aDraggedControlIsPlayedByItsActions() {
        QFETCH(bool, carried);
        QFETCH(QStringList, actions);
        form->onDragOver = [](QWidget *dragged, QPoint at, ui::DragState) {
            ui::moveControl(dragged, at.x() - 50, at.y() - 50);
            return true;
        };
        QWidget *w = control("panel");
        auto *drag = new ui::AutoDrag(w, carried ? ui::AutoDrag::Play::Carry : ui::AutoDrag::Play::Click);
        QStringList log;
        drag->onStartDrag = [&] { log << "start"; };
        drag->onEndDrag = [&](QWidget *) { log << "end"; };
        QCOMPARE(accessibleOf(w)->role(), QAccessible::Button);
        QCOMPARE(actionsOf(w).mid(0, actions.size()), actions);
        for (const QString &action : actionsOf(w))
            QVERIFY2(!action.contains(QRegularExpression("[A-Za-z]")) ||
                         accessibleOf(w)->actionInterface()->localizedActionName(action) != action,
                     qPrintable(action)); // Qt's own (SetFocus) named in Russian by Qt's texts
        for (const QString &action : actions)
            QCOMPARE(accessibleOf(w)->actionInterface()->localizedActionName(action), action);
        press(w);
        if (!carried) {
            QCOMPARE(log, (QStringList{"start", "end"}));
            return;
        }
        QVERIFY(drag->carried());
        QCOMPARE(actionsOf(w).front(), QString("поставить"));
        const int k = ui::AutoDrag::keyStep;
        act(w, "передвинуть вправо");
        act(w, "передвинуть вниз");
        QCOMPARE(w->pos(), QPoint(10 + k, 10 + k));
        act(w, "вернуть на место");
        QCOMPARE(w->pos(), QPoint(10, 10));
        act(w, "взять");
        act(w, "передвинуть вправо");
        act(w, "поставить");
        QCOMPARE(log, (QStringList{"start", "end", "start", "end"}));
        QCOMPARE(w->pos(), QPoint(10 + k, 10));
        act(w, "передвинуть вправо"); // put down: nothing to carry
        QCOMPARE(w->pos(), QPoint(10 + k, 10));
    }

    // A panel is named by its caption, a picture by the name it is given; a control whose hint
    // shows is described by it, and no other.
    void namesAndHints() {
        auto *tile = new ui::Panel(form->client(), "tile1", {0, 0, 33, 33});
        tile->setCaption("2");
        QCOMPARE(accessibleOf(tile)->text(QAccessible::Name), QString("2"));
        tile->setCaption("Я");
        QCOMPARE(accessibleOf(tile)->text(QAccessible::Name), QString("Я"));
        ui::setHint(tile, "2. Стандартный алгоритм");
        QCOMPARE(accessibleOf(tile)->text(QAccessible::Description), QString());
        ui::setShowHint(form->client(), true);
        QCOMPARE(accessibleOf(tile)->text(QAccessible::Description), QString("2. Стандартный алгоритм"));

        auto *picture = new ui::Image(form->client(), "picture", {40, 0, 20, 20});
        picture->setAccessibleName("глобус");
        QCOMPARE(accessibleOf(picture)->text(QAccessible::Name), QString("глобус"));
    }

    // A window is a window, named by its accessible name or else by its title.
    void aWindowIsAWindow() {
        QAccessibleInterface *w = accessibleOf(form.get());
        QCOMPARE(w->role(), QAccessible::Window);
        form->setWindowTitle("кораблик");
        QCOMPARE(w->text(QAccessible::Name), QString("кораблик"));
        form->setAccessibleName("Задание 4");
        QCOMPARE(w->text(QAccessible::Name), QString("Задание 4"));
    }
};

QTEST_MAIN(AccessibleTest)
#include "tst_accessible.moc"
