#include "launcher/LauncherWindow.h"

#include "launcher/Programs.h"
#include "ui/SingleInstance.h"
#include "ui/Speech.h"
#include "ui/TabOrder.h"

#include <QAbstractButton>
#include <QKeyEvent>

#include <algorithm>

namespace launcher {

namespace {

constexpr int columns = 3;
constexpr ui::Rect tileAt(int index) {
    return {16 + 232 * (index % columns), 72 + 200 * (index / columns), 216, 184};
}
constexpr QSize pictureSize{128, 128};

const ui::Font titleFont = ui::bold(QStringLiteral("Comic Sans MS"), 32, ui::clNavy);
const ui::Font nameFont = ui::bold(QStringLiteral("Comic Sans MS"), 19, ui::clNavy);
const ui::Font switchFont = ui::bold(QStringLiteral("Comic Sans MS"), 19, ui::clWindowText);
const ui::Font exitFont = ui::bold(QStringLiteral("Comic Sans MS"), 16, ui::clGreen);
const ui::Font teacherFont = ui::bold(QStringLiteral("Comic Sans MS"), 16, ui::clNavy);

} // namespace

LauncherWindow::LauncherWindow() : ui::Form(QStringLiteral("Launcher")) {
    setWindowTitle(QStringLiteral("Информатика для малышей"));
    setFixedClientSize(windowSize.width(), windowSize.height());
    setColor(ui::clSkyBlue);
    QWidget *c = client();

    title = new ui::Label(c, QStringLiteral("title"), {0, 12, windowSize.width(), 48}, titleFont,
                          QStringLiteral("Информатика для малышей"), false);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    std::vector<QWidget *> order;
    const auto names = std::make_shared<ui::CaptionFamily>(); // the six names at one size
    for (int i = 0; i < int(programs.size()); ++i) {
        const Program &p = programs[i];
        auto *tile =
            new ProgramButton(c, QString::fromLatin1(p.name), tileAt(i), nameFont, QString::fromUtf8(p.title),
                              QString::fromLatin1(p.picture), pictureSize);
        tile->onClick = [this, i] { onProgramClick(i); };
        tile->joinFamily(names);
        tiles.push_back(tile);
        order.push_back(tile);
    }

    largeSwitch = new ui::CheckBox(c, QStringLiteral("largeSwitch"), {16, 480, 560, 40}, switchFont,
                                   QStringLiteral("Крупно — для интерактивной доски"));
    contrastSwitch = new ui::CheckBox(c, QStringLiteral("contrastSwitch"), {16, 524, 560, 40}, switchFont,
                                      QStringLiteral("Контрастно — буквы виднее"));
    const bool voice = ui::speechAvailable();
    speakSwitch = new ui::CheckBox(c, QStringLiteral("speakSwitch"), {16, 568, 560, 40}, switchFont,
                                   voice ? QStringLiteral("Читать задания вслух")
                                         : QStringLiteral("Читать задания вслух — нет голоса"));
    speakSwitch->setEnabled(voice);
    if (!voice)
        speakSwitch->setFocusPolicy(Qt::NoFocus); // nothing to turn
    exitButton = new ui::BitBtn(c, QStringLiteral("exitButton"), {600, 526, 96, 36}, exitFont,
                                QStringLiteral("Выход"), ui::BitBtn::Kind::Ignore);
    exitButton->onClick = [this] { onExitClick(); };
    largeSwitch->onClick = [this] {
        if (onLargeChanged)
            onLargeChanged(largeSwitch->checked());
    };
    teacherButton = new ui::BitBtn(c, QStringLiteral("teacherButton"), {600, 18, 96, 36}, teacherFont,
                                   QStringLiteral("Учителю"));
    teacherButton->onClick = [this] { onTeacherClick(); };
    starting_.assign(tiles.size(), 0);
    order.push_back(largeSwitch);
    order.push_back(contrastSwitch);
    order.push_back(speakSwitch);
    order.push_back(exitButton);
    order.push_back(teacherButton);
    ui::setTabOrder(order);
    for (QWidget *control : order)
        control->installEventFilter(this);
    tiles.front()->setFocus(); // where the keyboard starts when the window shows
}

void LauncherWindow::onProgramClick(int index) {
    QStringList options;
    if (largeSwitch->checked())
        options << QStringLiteral("--large");
    if (contrastSwitch->checked())
        options << QStringLiteral("--contrast");
    if (speakSwitch->checked())
        options << QStringLiteral("--speak");
    if (!onStart)
        return;
    onStart(QString::fromLatin1(programs[index].name), options);
    showStarting(index);
}

void LauncherWindow::showStarting(int index) {
    ++starting_[index];
    tiles[index]->setStarting(true);
    setCursor(Qt::BusyCursor);
    ui::whenRunning(QString::fromLatin1(programs[index].appId), startWaitMs, this, [this, index] {
        if (--starting_[index] == 0)
            tiles[index]->setStarting(false);
        if (std::all_of(starting_.begin(), starting_.end(), [](int n) { return n == 0; }))
            unsetCursor();
    });
}

void LauncherWindow::onTeacherClick() {
    if (!guide) {
        guide = std::make_unique<TeacherGuide>();
        guide->onClose = [this] {
            showForm();
            teacherButton->setFocus(Qt::OtherFocusReason);
        };
    }
    guide->showForm();
}

void LauncherWindow::onExitClick() {
    closeForm();
}

QWidget *LauncherWindow::rowAbove(QWidget *from) const {
    for (int i = 0; i < int(tiles.size()); ++i)
        if (tiles[i] == from)
            return i >= columns ? tiles[i - columns] : i == columns - 1 ? teacherButton : nullptr;
    if (from == contrastSwitch)
        return largeSwitch;
    if (from == largeSwitch || from == exitButton)
        return tiles[from == largeSwitch ? tiles.size() - columns : tiles.size() - 1];
    if (from == speakSwitch)
        return contrastSwitch;
    return nullptr;
}

QWidget *LauncherWindow::rowBelow(QWidget *from) const {
    if (from == teacherButton)
        return tiles[columns - 1];
    for (int i = 0; i < int(tiles.size()); ++i)
        if (tiles[i] == from)
            return i + columns < int(tiles.size())
                       ? tiles[i + columns]
                       : (i % columns == columns - 1 ? static_cast<QWidget *>(exitButton) : largeSwitch);
    if (from == largeSwitch)
        return contrastSwitch;
    if (from == contrastSwitch && speakSwitch->isEnabled())
        return speakSwitch;
    return nullptr;
}

bool LauncherWindow::eventFilter(QObject *watched, QEvent *e) {
    if (e->type() != QEvent::KeyPress)
        return ui::Form::eventFilter(watched, e);
    auto *button = qobject_cast<QAbstractButton *>(watched);
    const int key = static_cast<QKeyEvent *>(e)->key();
    if (button && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        button->click();
        return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
        if (QWidget *next = key == Qt::Key_Up ? rowAbove(button) : rowBelow(button))
            next->setFocus(Qt::TabFocusReason);
        return true;
    }
    return ui::Form::eventFilter(watched, e);
}

} // namespace launcher
