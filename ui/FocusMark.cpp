/*
 * Decides when the focused control is marked and draws the mark. One Marker filters the
 * application's events: a key of play turns inUse on, a press of the mouse or a finger turns it
 * off, and refresh() works out from the current focus whether and where a ring goes. Each form
 * gets a Ring of its own at first need, which is afterwards hidden and shown again rather than
 * made anew.
 */
#include "ui/FocusMark.h"

#include "ui/AutoDrag.h"
#include "ui/Colors.h"
#include "ui/Form.h"
#include "ui/Layout.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace ui {

namespace {

// A focus frame (the kind of widget that assistive technology leaves out of a window's children),
// placed by hand around the control rather than by the style's margins.
class Ring : public QFocusFrame {
    Q_OBJECT
public:
    explicit Ring(QWidget *window) : QFocusFrame(window) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }

    // Around a rectangle of the window, in as many bands as given, kept inside the window.
    void place(const QRect &around, int bands) {
        bands_ = bands;
        const int t = thickness();
        const QRect r = around.adjusted(-t, -t, t, t) & parentWidget()->rect();
        // Clipped to the window, the rectangle may have no opening left between its sides: at a
        // thickness of 5, one 10 pixels wide would be solid ring, so nothing is shown.
        if (r.width() <= 2 * t || r.height() <= 2 * t) {
            hide();
            return;
        }
        setGeometry(r);
        // The mask cuts out the middle, so the control stays visible although paintEvent() fills
        // the whole rectangle.
        setMask(QRegion(rect()) - QRegion(rect().adjusted(t, t, -t, -t)));
        update();
        raise();
        show();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const int e = edge(), c = core();
        QRect r = rect();
        // Each fill covers all but a strip of the one before, from the outside in; the last black
        // fill shows only as the inner edge, the rest of it being masked out.
        p.fillRect(r, clBlack);
        for (int band = 0; band < bands_; ++band) {
            r.adjust(e, e, -e, -e);
            p.fillRect(r, markColour);
            r.adjust(c, c, -c, -c);
            p.fillRect(r, clBlack);
        }
    }

private:
    // At least one pixel, so that neither strip vanishes in a window scaled down.
    static int edge() { return std::max(1, toWindow(markEdge)); }
    static int core() { return std::max(1, toWindow(markCore)); }
    // Neighbouring bands share the black edge between them: with an edge of 1 and a core of 3, one
    // band is 5 thick and two are 9.
    int thickness() const { return edge() + bands_ * (core() + edge()); }

    int bands_ = 1;
};

bool isPlayKey(const QKeyEvent *e) {
    if (isActKey(e) || arrowOf(e))
        return true;
    // These four count with any modifier held, unlike the keys tested above.
    switch (e->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

class Marker : public QObject {
public:
    explicit Marker(QObject *app) : QObject(app) {
        qApp->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, &Marker::refresh);
    }

    bool inUse = false;

    void refresh() {
        QWidget *f = QApplication::focusWidget();
        auto *form = f ? qobject_cast<Form *>(f->window()) : nullptr;
        if (shown_ && shown_->parentWidget() != form)
            shown_->hide();
        // Set before the early returns, so that a focused control that is hidden now is still
        // recognised when its Show event comes.
        watched_ = f;
        if (!inUse || !form || f == form || f == form->client() || !f->isVisible()) {
            if (shown_)
                shown_->hide();
            return;
        }
        QRect around(f->mapTo(form, QPoint(0, 0)), f->size());
        if (auto *bar = qobject_cast<QMenuBar *>(f)) {
            // Moving along the bar's items leaves the focus on the bar, so hovered is what brings
            // the ring along. UniqueConnection keeps repeated refreshes from adding connections.
            connect(bar, &QMenuBar::hovered, this, &Marker::refresh, Qt::UniqueConnection);
            QAction *item = bar->activeAction();
            if (!item) {
                if (shown_)
                    shown_->hide();
                return;
            }
            around = bar->actionGeometry(item).translated(around.topLeft());
        }
        const AutoDrag *drag = AutoDrag::current();
        const bool carried = drag && drag->carried() && drag->control() == f;
        shown_ = ringOf(form);
        shown_->place(around, carried ? 2 : 1);
    }

    // Looked up in the form itself, since shown_ remembers only the ring used last, which may
    // belong to another form.
    static Ring *ringOf(QWidget *form) {
        auto *ring = form->findChild<Ring *>(QString(), Qt::FindDirectChildrenOnly);
        return ring ? ring : new Ring(form);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            // The filter runs before the key is handled: a first Tab marks the control that has
            // the focus now, and focusChanged then moves the ring on.
            if (isPlayKey(static_cast<QKeyEvent *>(event)) && !inUse) {
                inUse = true;
                refresh();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::TouchBegin:
            if (inUse) {
                inUse = false;
                refresh();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // Placing the ring causes such events too; comparing with the focused control keeps
            // them from calling refresh() again.
            if (watched == watched_ && inUse)
                refresh(); // the focused control went elsewhere, or out of sight
            break;
        default:
            break;
        }
        // The filter only observes: the key or click goes on to its receiver.
        return false;
    }

private:
    // Both widgets can be destroyed with their form; a QPointer then reads as null.
    QPointer<QWidget> watched_;
    QPointer<Ring> shown_;
};

QPointer<Marker> marker;

} // namespace

void installFocusMark() {
    // The marker is a child of the application and goes with it, which clears the pointer; a later
    // application object can then have a new one.
    if (!marker)
        marker = new Marker(qApp);
}

bool keysInUse() {
    return marker && marker->inUse;
}

void refreshFocusMark() {
    if (marker)
        marker->refresh();
}

QWidget *focusMarkOf(const QWidget *window) {
    return window->findChild<Ring *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace ui

#include "FocusMark.moc"
