/*
 * Lays out the program tiles, the switches and the buttons, and passes what the child chooses on
 * to the window's owner through callbacks. A tile's click carries its index in programs to
 * onProgramClick(), which gives the name and the options to onStart and then shows the tile as
 * starting until whenRunning() calls back. The switches write their state into switches_, which
 * both a start and a rebuilt window read. The constructor creates the controls before it calls
 * setTabOrder() and bindKeys(), because both work on the finished pointers.
 */
#include "launcher/LauncherWindow.h"

#include "launcher/Programs.h"
#include "ui/access/Speech.h"
#include "ui/input/KeyGroup.h"
#include "ui/input/TabOrder.h"
#include "ui/platform/SingleInstance.h"

#include <array>

namespace launcher {

LauncherWindow::LauncherWindow() : ui::Window(QStringLiteral("Launcher")), starts_(int(programs.size())) {
    setWindowTitle(QString::fromUtf8(titleText));
    setFixedClientSize(windowSize.width(), windowSize.height());
    setColor(ui::skyBlue);
    QWidget *c = client();

    title =
        new ui::Label(c, QStringLiteral("title"), titleAt, titleFont, QString::fromUtf8(titleText), false);
    title->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    std::vector<QWidget *> order;
    const auto names = std::make_shared<ui::CaptionFamily>(); // the six names at one size
    for (int i = 0; i < int(programs.size()); ++i) {
        const Program &p = programs[i];
        auto *tile =
            new ProgramButton(c, QString::fromLatin1(p.name), tileAt(i), nameFont, QString::fromUtf8(p.title),
                              QString::fromLatin1(p.picture), pictureSize);
        // The index is captured by value, so each tile keeps its own after the loop has moved on.
        tile->onClick = [this, i] { onProgramClick(i); };
        tile->joinFamily(names);
        tiles.push_back(tile);
        order.push_back(tile);
    }

    largeSwitch = new ui::CheckBox(c, QStringLiteral("largeSwitch"), switchAt(0), switchFont,
                                   QString::fromUtf8(largeText));
    contrastSwitch = new ui::CheckBox(c, QStringLiteral("contrastSwitch"), switchAt(1), switchFont,
                                      QString::fromUtf8(contrastText));
    // Asked once, here: the answer picks the caption and decides whether the switch can be turned
    // for as long as this window lives.
    const bool voice = ui::speechAvailable();
    speakSwitch = new ui::CheckBox(c, QStringLiteral("speakSwitch"), switchAt(2), switchFont,
                                   QString::fromUtf8(voice ? speakText : speakNoVoiceText));
    speakSwitch->setEnabled(voice);
    if (!voice)
        speakSwitch->setFocusPolicy(Qt::NoFocus); // nothing to turn
    exitButton = new ui::GlyphButton(c, QStringLiteral("exitButton"), exitAt, exitFont,
                                     QString::fromUtf8(exitText), ui::GlyphButton::Kind::Exit);
    exitButton->onClick = [this] { onExitClick(); };
    largeSwitch->onClick = [this] {
        // Stored before the callback, because Launcher may build a new window inside it and copies
        // switches() from this one.
        switches_.large = largeSwitch->checked();
        if (onLargeChanged)
            onLargeChanged(switches_.large);
    };
    contrastSwitch->onClick = [this] { switches_.contrast = contrastSwitch->checked(); };
    speakSwitch->onClick = [this] { switches_.speak = speakSwitch->checked(); };
    teacherButton = new ui::GlyphButton(c, QStringLiteral("teacherButton"), teacherAt, teacherFont,
                                        QString::fromUtf8(teacherText));
    teacherButton->onClick = [this] { onTeacherClick(); };
    order.push_back(largeSwitch);
    order.push_back(contrastSwitch);
    order.push_back(speakSwitch);
    order.push_back(exitButton);
    order.push_back(teacherButton);
    ui::setTabOrder(order);
    bindKeys();
    tiles.front()->setFocus(); // where the keyboard starts when the window shows
}

// The keys: the arrows move along a row in the Tab order (on from its end to the next) and up and
// down between the rows; Return and Enter press a tile, switch or button as Space does.
void LauncherWindow::bindKeys() {
    // The two lists run in parallel: places[i] is where keyed[i] lies, so a control left out of
    // one must be left out of the other.
    std::vector<QWidget *> keyed;
    std::vector<ui::Rect> places;
    for (int i = 0; i < int(tiles.size()); ++i) {
        keyed.push_back(tiles[i]);
        places.push_back(tileAt(i));
    }
    for (int row = 0; row < 3; ++row) {
        ui::CheckBox *box = std::array{largeSwitch, contrastSwitch, speakSwitch}[row];
        if (box->isEnabled()) { // not the switch to speak where no voice is heard: it takes no focus
            keyed.push_back(box);
            places.push_back(switchPlace(row));
        }
    }
    keyed.insert(keyed.end(), {exitButton, teacherButton});
    places.insert(places.end(), {exitAt, teacherAt});
    auto *keys = new ui::KeyGroup(keyed, ui::KeyGroup::Tab::Through, ui::KeyGroup::Arrows::AcrossInOrder);
    keys->setFixedPlaces(places);
    keys->setReturnPresses(true);
}

void LauncherWindow::onProgramClick(int index) {
    if (!onStart)
        return;
    // The options are taken at the moment of the click, so turning a switch later does not affect
    // a program already started.
    onStart(QString::fromLatin1(programs[index].name), switches_.options());
    showStarting(index);
}

void LauncherWindow::showStarting(int index) {
    starts_.begin(index);
    tiles[index]->setStarting(true);
    setCursor(Qt::BusyCursor);
    ui::whenRunning(QString::fromLatin1(programs[index].appId), startWaitMs, this, [this, index] {
        // A tile is released only if it no longer counts as starting after this end(), and the
        // pointer only when no tile does. With two programs starting, the first to come up frees
        // its own tile and leaves the pointer busy.
        starts_.end(index);
        if (!starts_.starting(index))
            tiles[index]->setStarting(false);
        if (!starts_.any())
            unsetCursor();
    });
}

// Sets the stored state as well as the boxes, since a start takes its options from switches_ and
// not from the boxes.
void LauncherWindow::setSwitches(const Switches &switches) {
    switches_ = switches;
    largeSwitch->setChecked(switches.large);
    contrastSwitch->setChecked(switches.contrast);
    speakSwitch->setChecked(switches.speak);
}

// The guide is made at the first click and kept, so later clicks show the same one. Closing it
// brings this window back with the focus on the button that opened it.
void LauncherWindow::onTeacherClick() {
    if (!guide) {
        guide = std::make_unique<TeacherGuide>();
        guide->onClose = [this] {
            showAndActivate();
            teacherButton->setFocus(Qt::OtherFocusReason);
        };
    }
    guide->showAndActivate();
}

void LauncherWindow::onExitClick() {
    closeByProgram();
}

} // namespace launcher
