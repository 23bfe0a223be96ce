#include "ui/access/FocusMark.h"

#include "ui/controls/Control.h"
#include "ui/controls/Window.h"
#include "ui/input/AutoDrag.h"
#include "ui/look/Colors.h"
#include "ui/platform/Pixels.h"

#include <QApplication>
#include <QFocusFrame>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <vector>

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

    // Around a rectangle of the window, in as many bands as given. Each side lies outside the
    // rectangle where it has room there: inside the window, and clear of the other controls (the
    // rectangles given) beside it; else just inside the rectangle's edge, on the control's own ground,
    // unless it would cover more of the others there (a picture that lets another show through it).
    void place(const QRect &around, int bands, const std::vector<QRect> &others) {
        bands_ = bands;
        const int t = thickness();
        const QRect window = parentWidget()->rect();
        const auto covered = [&](const QRect &band) {
            qint64 area = 0;
            for (const QRect &o : others) {
                const QRect both = o & band;
                area += qint64(both.width()) * both.height();
            }
            return area;
        };
        // Outside (t) or inside (0): outside where it fits the window and covers no more than inside.
        const auto side = [&](const QRect &outside, const QRect &inside) {
            return window.contains(outside) && covered(outside) <= covered(inside) ? t : 0;
        };
        const QRect &a = around;
        // Above and below first, as wide as the rectangle; then the sides, as high as the mark is.
        int top = side({a.left(), a.top() - t, a.width(), t}, {a.left(), a.top(), a.width(), t});
        int bottom =
            side({a.left(), a.bottom() + 1, a.width(), t}, {a.left(), a.bottom() + 1 - t, a.width(), t});
        const int y = a.top() - top, high = a.height() + top + bottom;
        int left = side({a.left() - t, y, t, high}, {a.left(), y, t, high});
        int right = side({a.right() + 1, y, t, high}, {a.right() + 1 - t, y, t, high});
        // A control too small to wear the mark inside wears it outside, as far as the window has room.
        if (a.width() + left + right <= 2 * t + 1)
            left = right = t;
        if (a.height() + top + bottom <= 2 * t + 1)
            top = bottom = t;
        const QRect r = a.adjusted(-left, -top, right, bottom) & window;
        if (r.width() <= 2 * t || r.height() <= 2 * t) {
            hide();
            return;
        }
        setGeometry(r);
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
        p.fillRect(r, black);
        for (int band = 0; band < bands_; ++band) {
            r.adjust(e, e, -e, -e);
            p.fillRect(r, markColour);
            r.adjust(c, c, -c, -c);
            p.fillRect(r, black);
        }
    }

private:
    static int edge() { return std::max(1, toWindow(markEdge)); }
    static int core() { return std::max(1, toWindow(markCore)); }
    int thickness() const { return edge() + bands_ * (core() + edge()); }

    int bands_ = 1;
};

bool isPlayKey(const QKeyEvent *e) {
    if (isActKey(e) || arrowOf(e))
        return true;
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
        auto *form = f ? qobject_cast<Window *>(f->window()) : nullptr;
        if (shown_ && shown_->parentWidget() != form)
            shown_->hide();
        watched_ = f;
        if (!inUse || !form || f == form || f == form->client() || !f->isVisible()) {
            if (shown_)
                shown_->hide();
            return;
        }
        QRect around(f->mapTo(form, QPoint(0, 0)), f->size());
        std::vector<QRect> others = othersBeside(form, f, around);
        if (auto *bar = qobject_cast<QMenuBar *>(f)) {
            connect(bar, &QMenuBar::hovered, this, &Marker::refresh, Qt::UniqueConnection);
            QAction *item = bar->activeAction();
            if (!item) {
                if (shown_)
                    shown_->hide();
                return;
            }
            const QPoint barAt = around.topLeft();
            around = bar->actionGeometry(item).translated(barAt);
            for (QAction *other : bar->actions())
                if (other != item)
                    others.push_back(bar->actionGeometry(other).translated(barAt));
        }
        const AutoDrag *drag = AutoDrag::current();
        const bool carried = drag && drag->carried() && drag->control() == f;
        shown_ = ringOf(form);
        shown_->place(around, carried ? 2 : 1, others);
    }

    // The rectangles, in the window, of the controls the mark must not cover: every other control
    // shown, but for the focused one's containers, the controls it holds, and the grounds it lies on
    // (a page or a card that holds its whole rectangle).
    static std::vector<QRect> othersBeside(QWidget *form, QWidget *focused, const QRect &around) {
        std::vector<QRect> others;
        for (QWidget *w : form->findChildren<QWidget *>()) {
            if (w == focused || !isControl(w) || !w->isVisible() || w->isAncestorOf(focused) ||
                focused->isAncestorOf(w))
                continue;
            const QRect r(w->mapTo(form, QPoint(0, 0)), w->size());
            if (!r.isEmpty() && !r.contains(around))
                others.push_back(r);
        }
        return others;
    }

    static Ring *ringOf(QWidget *form) {
        auto *ring = form->findChild<Ring *>(QString(), Qt::FindDirectChildrenOnly);
        return ring ? ring : new Ring(form);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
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
            if (watched == watched_ && inUse)
                refresh(); // the focused control went elsewhere, or out of sight
            break;
        default:
            break;
        }
        return false;
    }

private:
    QPointer<QWidget> watched_;
    QPointer<Ring> shown_;
};

QPointer<Marker> marker;

} // namespace

void installFocusMark() {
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
