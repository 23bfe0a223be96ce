#include "workbook/ExerciseScreen.h"

#include "ui/access/Announce.h"
#include "ui/input/KeyGroup.h"
#include "ui/input/TabOrder.h"
#include "workbook/Style.h"

#include <algorithm>

namespace workbook {

ExerciseScreen::ExerciseScreen(const FrameTable &frame, const Screens &screens)
    : ui::Window(QStringLiteral("screen%1").arg(frame.number)), frame_(frame), screens_(screens) {
    setNoTitleButtons();
    // A window manager that still offers a close: it ends the program as Exit does.
    onCloseFromDesktop = [this] { onExit(); };
    // The title bar shows no text.
    setAccessibleName(QStringLiteral("Рабочая тетрадь, задание %1").arg(frame.number));
    setFixedClientSize(frame.clientWidth, frame.clientHeight);

    QStringList task; // the title's lines, read as one sentence
    for (const TitleLine &t : frame.titles)
        task << QString::fromUtf8(t.text);
    setTask(task.join(u' ').simplified());

    ui::Font verdictFont = style::verdict;
    verdictFont.face = QString::fromLatin1(frame.verdictFace);
    verdict_ = new ui::Label(client(), QString::fromLatin1(names::verdictLabel),
                             {frame.verdict.left, frame.verdict.top}, verdictFont);
    verdict_->setAccessibleDescription(QStringLiteral("Ответ"));

    // The verdict timer runs from the start, except on screen 1.
    verdictTimer.onTimer = [this] { onVerdictTimeout(); };
    verdictTimer.setEnabled(!frame.timerStoppedAtCreation);
}

void ExerciseScreen::makeFrame() {
    const FrameTable &frame = frame_;
    QWidget *c = client();
    int line = 0;
    for (const TitleLine &t : frame.titles)
        new ui::Label(c, names::title(++line), {t.left, t.top}, style::title, QString::fromUtf8(t.text));
    // The verdict label, made before them, lies above the titles as a later label would.
    verdict_->raise();

    for (int k = 1; k <= 10; ++k) {
        if (k == frame.number)
            continue;
        auto *jump = new ui::GlyphButton(c, names::jumpButton(k), {24 * (k - 1), 0, 25, 25}, style::jump,
                                         QString::number(k));
        jump->setAccessibleName(QStringLiteral("Задание %1").arg(k)); // not a bare number
        jump->onClick = [this, k] { onJump(k); };
        jumps_.push_back(jump);
    }

    auto button = [c](const char *name, const Placed &at, int width, const ui::Font &font,
                      const char *caption) {
        return new ui::GlyphButton(c, QString::fromLatin1(name), {at.left, at.top, width, 33}, font,
                                   QString::fromUtf8(caption));
    };
    exit_ = button(names::exitButton, frame.exit, 65, style::exitButton, "Выход");
    done_ = button(names::doneButton, frame.done, 65, style::doneButton, "Готово");
    restart_ = button(names::restartButton, frame.restart, 89, style::restartButton, "<<Сначала");
    restart_->setAccessibleName(QStringLiteral("Сначала")); // read without its arrows
    exit_->onClick = [this] { onExit(); };
    done_->onClick = [this] { onDone(); };
    restart_->onClick = [this] { onRestart(); };
    if (frame.next) {
        next_ = button(names::nextButton, *frame.next, 89, style::restartButton, "Дальше>>");
        next_->setAccessibleName(QStringLiteral("Дальше"));
        next_->hide();
        next_->onClick = [this] { onNext(); };
    }
}

void ExerciseScreen::setVisible(bool visible) {
    if (visible && !controlsMade_) {
        ensureControls();
        // What the window's first showing did before the puzzle had controls: the focus on the first
        // thing a child acts on, and each label measured against the controls around it.
        if (firstFocus() && !focusWidget())
            firstFocus()->setFocus(Qt::OtherFocusReason);
        for (ui::Label *label : findChildren<ui::Label *>())
            label->refit();
    }
    ui::Window::setVisible(visible);
}

void ExerciseScreen::ensureControls() {
    if (controlsMade_)
        return;
    controlsMade_ = true;
    makeFrame();
    makePuzzle();
}

// Call it once the puzzle's controls exist. Without `first`, the first group must not be empty, as
// its front control takes the focus.
void ExerciseScreen::setPuzzleKeys(const std::vector<std::vector<QWidget *>> &groups, QWidget *first,
                                   std::vector<QWidget *> places) {
    std::vector<QWidget *> order;
    for (const std::vector<QWidget *> &controls : groups) {
        if (controls.size() > 1) {
            auto *group = new ui::KeyGroup(controls);
            group->setPlaces(places);
            if (first && std::find(controls.begin(), controls.end(), first) != controls.end())
                group->setCurrent(first);
        }
        order.insert(order.end(), controls.begin(), controls.end());
    }
    // Next stands in Done's place: after a right answer the focus goes on from Done to it.
    order.push_back(done_);
    if (next_)
        order.push_back(next_);
    order.push_back(restart_);
    new ui::KeyGroup(jumps_);
    order.insert(order.end(), jumps_.begin(), jumps_.end());
    order.push_back(exit_);
    ui::setTabOrder(order);
    setFirstFocus(first ? first : groups.front().front());
}

void ExerciseScreen::onDone() {
    ensureControls();
    if (answerIsRight()) {
        verdict_->setCaption(verdictRight);
        ui::announce(this, verdictRight);
        // Next first, so that the focus goes on to it from Done.
        if (next_)
            next_->show();
        done_->hide();
        restart_->hide();
        if (!frame_.rightAnswerClears)
            return;
    } else {
        verdict_->setCaption(verdictWrong);
        ui::announce(this, verdictWrong); // also a second time: the child hears every Done
    }
    verdictTimer.setEnabled(true);
    clearAnswer();
}

void ExerciseScreen::onRestart() {
    ensureControls();
    if (frame_.restartStartsTimer)
        verdictTimer.setEnabled(true);
    clearAnswer();
}

// A frame that names a Next button must also set nextLeadsTo to 1 to 10: the default 0 makes the
// array's at() throw.
void ExerciseScreen::onNext() {
    moveTo(frame_.nextLeadsTo);
}

void ExerciseScreen::onJump(int screen) {
    moveTo(screen);
}

void ExerciseScreen::moveTo(int screen) {
    ExerciseScreen &next = screens_.screen(screen);
    next.ensureControls(); // before its first showing, which then measures and focuses its controls
    hide();
    next.showAndActivate();
}

void ExerciseScreen::onExit() {
    for (const std::unique_ptr<ExerciseScreen> &s : screens_)
        s->closeByProgram();
}

void ExerciseScreen::onVerdictTimeout() {
    verdict_->setCaption(QString());
    // The timer stops itself, so each verdict that is to vanish needs setEnabled(true) again.
    verdictTimer.setEnabled(false);
}

} // namespace workbook
