#pragma once
// The contrast of every text a program shows, measured on its windows' pixels: each text control is
// drawn once as it is and once with its letters left out (their colour transparent, or the caption
// empty where that moves nothing else); the pixels that differ are the letters, the pixels of the
// second drawing beneath them their ground. A text's ratio is the contrast ratio of letters and
// ground that its letters' pixels reach (the third best, so that a stray pixel decides nothing).
//
// Without "--contrast": every text reaches 3 : 1, except where both its letters and its ground are
// colours the programs name outright (ui/look/Colors.h's fixed palette), which are drawn as they are
// given. With "--contrast": every text reaches 7 : 1.
//
// The programs' windows are measured as they start, with a letter in every empty edit box, and in
// the states the program's test gives (a verdict shown, wrong answers marked). With CONTRAST_TABLE
// naming a file, the measurements are added to it, one line a text.
#include "ui/access/Contrast.h"
#include "ui/controls/CheckBox.h"
#include "ui/controls/Label.h"
#include "ui/controls/LineEdit.h"
#include "ui/controls/MenuBar.h"
#include "ui/controls/Panel.h"
#include "ui/controls/TextBox.h"
#include "ui/controls/Window.h"
#include "ui/look/Colors.h"
#include "ui/platform/Application.h"
#include "ui/platform/Clock.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace contrast {

// What a program makes: an owner of its windows, and the states to measure them in besides the first
// (each a name and what brings it about).
struct Program {
    const char *name;
    std::function<std::shared_ptr<void>()> build;
    std::vector<std::pair<const char *, std::function<void(void *windows)>>> states = {};
};

struct Measure {
    QString where, text, state;
    double ratio = 21;
    QColor letters, ground;
};

class ContrastTest : public QObject {
    Q_OBJECT
public:
    explicit ContrastTest(Program program) : program_(std::move(program)) {}

private slots:
    void initTestCase() {
        ui::Clock::setCurrent(&clock_);
        ui::Application::setQuitHandler([] {});
        windows_ = program_.build();
    }
    void cleanupTestCase() {
        windows_.reset();
        ui::Application::setQuitHandler({});
        ui::Clock::setCurrent(nullptr);
    }

    void everyTextStandsOut() {
        measureAll(QStringLiteral("start"));
        for (const auto &[state, bring] : program_.states) {
            bring(windows_.get());
            measureAll(QString::fromUtf8(state));
        }
        QVERIFY2(!measured_.empty(), "no text was measured");
        const bool high = ui::highContrast();
        QString table, short_;
        for (const auto &[key, m] : measured_) {
            const QString line =
                QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
                    .arg(QString::fromLatin1(program_.name),
                         high ? QStringLiteral("high") : QStringLiteral("normal"), m.where, m.text, m.state,
                         QString::number(m.ratio, 'f', 2), m.letters.name(), m.ground.name());
            table += line;
            const bool named = isNamed(m.letters) && isNamed(m.ground);
            if (m.ratio < (high ? ui::highContrastRatio : 3.0) && !(named && !high))
                short_ += line;
        }
        qInfo("%s", qPrintable(table));
        if (const QByteArray file = qgetenv("CONTRAST_TABLE"); !file.isEmpty()) {
            QFile out(QString::fromLocal8Bit(file));
            QVERIFY(out.open(QIODevice::Append | QIODevice::Text));
            out.write(table.toUtf8());
        }
        QVERIFY2(short_.isEmpty(), qPrintable(QStringLiteral("texts short of their contrast:\n") + short_));
    }

private:
    // The fixed colours the programs name (and the desktop's black letters and white edit boxes).
    static bool isNamed(QColor c) {
        static const QColor named[] = {ui::black,       ui::darkRed,  ui::darkGreen, ui::darkBlue,
                                       ui::darkMagenta, ui::darkCyan, ui::darkGray,  ui::red,
                                       ui::green,       ui::yellow,   ui::blue,      ui::magenta,
                                       ui::cyan,        ui::white,    ui::skyBlue};
        // As near as a drawing's rounding leaves a colour.
        return std::any_of(std::begin(named), std::end(named), [&](QColor n) {
            return std::abs(n.red() - c.red()) <= 2 && std::abs(n.green() - c.green()) <= 2 &&
                   std::abs(n.blue() - c.blue()) <= 2;
        });
    }

    void measureAll(const QString &state) {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *form = qobject_cast<ui::Window *>(w);
            if (!form)
                continue;
            form->showAndActivate();
            QVERIFY(QTest::qWaitForWindowExposed(form));
            if (QWidget *focused = QApplication::focusWidget())
                focused->clearFocus(); // no text cursor in the pictures
            for (ui::LineEdit *edit : form->findChildren<ui::LineEdit *>())
                if (edit->isVisibleTo(form) && edit->text().isEmpty())
                    edit->setText(QStringLiteral("Ж"));
            for (ui::TextBox *memo : form->findChildren<ui::TextBox *>())
                if (memo->isVisibleTo(form) && memo->toPlainText().isEmpty())
                    memo->setPlainText(QStringLiteral("ЗАЯЦ"));
            for (QWidget *control : form->findChildren<QWidget *>())
                if (control->isVisibleTo(form) && uncovered(form, control))
                    measureControl(form, control, state);
            form->hide();
        }
    }

    // Whether the middle of a control shows (a crossword's panel may lie over the other's).
    static bool uncovered(ui::Window *form, QWidget *control) {
        const QWidget *top = form->childAt(control->mapTo(form, control->rect().center()));
        return top && (top == control || control->isAncestorOf(top));
    }

    void measureControl(ui::Window *form, QWidget *control, const QString &state) {
        const QRect area(control->mapTo(form, QPoint(0, 0)), control->size());
        const QString name = form->objectName() + u'/' + control->objectName();
        if (auto *label = qobject_cast<ui::Label *>(control)) {
            if (!label->caption().trimmed().isEmpty())
                byColour(form, control, QPalette::WindowText, area, name, label->caption(), state);
        } else if (auto *panel = qobject_cast<ui::Panel *>(control)) {
            const QString caption = panel->caption();
            if (!caption.trimmed().isEmpty())
                record(form, area, name, caption, state,
                       [&](bool shown) { panel->setCaption(shown ? caption : QString()); });
        } else if (auto *box = qobject_cast<ui::CheckBox *>(control)) {
            const QString caption = box->text();
            record(form, area, name, caption, state,
                   [&](bool shown) { box->setText(shown ? caption : QString()); });
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            if (!button->text().trimmed().isEmpty())
                byColour(form, control, QPalette::ButtonText, area, name, button->text(), state);
        } else if (auto *edit = qobject_cast<ui::LineEdit *>(control)) {
            byColour(form, control, QPalette::Text, area, name, edit->text(), state);
        } else if (auto *memo = qobject_cast<ui::TextBox *>(control)) {
            byColour(form, memo->viewport(), QPalette::Text, area, name, memo->toPlainText(), state, memo);
        } else if (auto *menu = qobject_cast<ui::MenuBar *>(control)) {
            for (QAction *item : menu->actions()) {
                const QRect at = menu->actionGeometry(item).translated(area.topLeft());
                byColour(form, menu, QPalette::ButtonText, at, form->objectName() + u'/' + item->objectName(),
                         item->text(), state);
            }
        }
    }

    // Measures with the letters' colour role of the control made transparent for the second drawing.
    void byColour(ui::Window *form, QWidget *control, QPalette::ColorRole role, const QRect &area,
                  const QString &name, const QString &text, const QString &state, QWidget *owner = nullptr) {
        QWidget *styled = owner ? owner : control;
        const QPalette kept = styled->palette();
        record(form, area, name, text, state, [&](bool shown) {
            QPalette p = kept;
            if (!shown) {
                for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                    p.setColor(group, role, Qt::transparent);
                if (role == QPalette::ButtonText) // a menu bar draws its items in either
                    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
                        p.setColor(group, QPalette::WindowText, Qt::transparent);
            }
            styled->setPalette(p);
            control->update();
        });
    }

    void record(ui::Window *form, const QRect &area, const QString &name, const QString &text,
                const QString &state, const std::function<void(bool shown)> &show) {
        const QImage with = form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        show(false);
        const QImage without = form->grab(area).toImage().convertToFormat(QImage::Format_RGB32);
        show(true);
        QVERIFY(with.size() == without.size());
        std::vector<std::pair<double, std::pair<QRgb, QRgb>>> ratios;
        for (int y = 0; y < with.height(); ++y)
            for (int x = 0; x < with.width(); ++x)
                if (const QRgb a = with.pixel(x, y), b = without.pixel(x, y); a != b)
                    ratios.push_back({ui::contrastRatio(QColor(a), QColor(b)), {a, b}});
        // Letters drawn in their ground's own colour (crossword 1's purple on a purple cell) show not at all.
        if (ratios.empty()) {
            const QRgb ground = without.pixel(without.rect().center());
            ratios.push_back({1.0, {ground, ground}});
        }
        const auto third = ratios.begin() + std::min<std::ptrdiff_t>(2, std::ssize(ratios) - 1);
        std::nth_element(ratios.begin(), third, ratios.end(), std::greater<>());
        Measure m{name,         QString(text).replace(u'\n', u' '), state,
                  third->first, QColor(third->second.first),        QColor(third->second.second)};
        Measure &kept = measured_[name + u'\t' + m.text];
        if (kept.where.isEmpty() || m.ratio < kept.ratio)
            kept = m;
    }

    Program program_;
    std::shared_ptr<void> windows_;
    std::map<QString, Measure> measured_; // by window, control and text: the lowest of its states
    ui::VirtualClock clock_;
};

// The test's main: the application as the program makes it, then the test.
inline int run(int argc, char **argv, QSize largestWindow, Program program) {
    ui::Application app(argc, argv, largestWindow);
    ContrastTest test(std::move(program));
    return QTest::qExec(&test, argc, argv);
}

} // namespace contrast
