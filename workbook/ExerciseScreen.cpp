#include "workbook/ExerciseScreen.h"

#include "workbook/Style.h"

namespace workbook {

ExerciseScreen::ExerciseScreen(const FrameTable &frame, Screens &screens)
    : ui::Form(QStringLiteral("Form%1").arg(frame.number)), frame_(frame), screens_(screens) {
    screens_[frame.number - 1] = this;
    setNoTitleButtons();
    // A window manager that still offers a close: it ends the program as Exit does.
    onCloseFromDesktop = [this] { ExitClick(); };
    setAccessibleName(QStringLiteral("Задание %1").arg(frame.number)); // the title bar shows no text
    setFixedClientSize(frame.clientWidth, frame.clientHeight);
    QWidget *c = client();

    for (const TitleLine &t : frame.titles)
        new ui::Label(c, QString::fromLatin1(t.name), {t.left, t.top}, style::title,
                      QString::fromUtf8(t.text));

    for (int k = 1; k <= 10; ++k) {
        const char *name = frame.jump[k - 1];
        if (!name)
            continue;
        auto *jump = new ui::BitBtn(c, QString::fromLatin1(name), {24 * (k - 1), 0, 25, 25}, style::jump,
                                    QString::number(k));
        jump->onClick = [this, k] { JumpClick(k); };
    }

    auto button = [c](const Placed &at, int width, const ui::Font &font, const char *caption) {
        return new ui::BitBtn(c, QString::fromLatin1(at.name), {at.left, at.top, width, 33}, font,
                              QString::fromUtf8(caption));
    };
    exit_ = button(frame.exit, 65, style::exitButton, "Выход");
    done_ = button(frame.done, 65, style::doneButton, "Готово");
    restart_ = button(frame.restart, 89, style::restartButton, "<<Сначала");
    exit_->onClick = [this] { ExitClick(); };
    done_->onClick = [this] { DoneClick(); };
    restart_->onClick = [this] { RestartClick(); };
    if (frame.next.name) {
        next_ = button(frame.next, 89, style::restartButton, "Дальше>>");
        next_->hide();
        next_->onClick = [this] { NextClick(); };
    }

    ui::Font verdictFont = style::verdict;
    verdictFont.face = QString::fromLatin1(frame.verdictFace);
    verdict_ = new ui::Label(c, QString::fromLatin1(frame.verdict.name),
                             {frame.verdict.left, frame.verdict.top}, verdictFont);
    verdict_->setAccessibleDescription(QStringLiteral("Ответ"));

    // FormCreate: the verdict timer is created running, except on screen 1.
    Timer1.onTimer = [this] { Timer1Timer(); };
    Timer1.setEnabled(!frame.timerStoppedAtCreation);
}

void ExerciseScreen::DoneClick() {
    if (answerIsRight()) {
        verdict_->setCaption(verdictRight);
        done_->hide();
        restart_->hide();
        if (next_)
            next_->show();
        if (!frame_.rightAnswerClears)
            return;
    } else {
        verdict_->setCaption(verdictWrong);
    }
    Timer1.setEnabled(true);
    clearAnswer();
}

void ExerciseScreen::RestartClick() {
    if (frame_.restartStartsTimer)
        Timer1.setEnabled(true);
    clearAnswer();
}

void ExerciseScreen::NextClick() {
    moveTo(frame_.nextLeadsTo);
}

void ExerciseScreen::JumpClick(int screen) {
    moveTo(screen);
}

void ExerciseScreen::moveTo(int screen) {
    ExerciseScreen &next = screens_.screen(screen);
    hideForm();
    next.showForm();
}

void ExerciseScreen::ExitClick() {
    for (ExerciseScreen *s : screens_)
        s->closeForm();
}

void ExerciseScreen::Timer1Timer() {
    verdict_->setCaption(QString());
    Timer1.setEnabled(false);
}

} // namespace workbook
