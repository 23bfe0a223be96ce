#pragma once
// The frame that all ten exercise screens share: title lines, jump bar, Done, Restart, Next and
// Exit, the verdict label and its timer, and the rules by which it answers a right or wrong Done.
// A puzzle supplies its controls, its answer test and the clearing of its answer.
//
// The screen's verdict label and timer are made with it, so that the timer runs from the program's
// start; its other controls, the frame's and the puzzle's (titles, buttons, tiles, pictures, their
// fitted captions), are made when the screen is first shown, or first answered, whichever comes
// first: a screen the child never opens costs little at the start.
#include "ui/controls/GlyphButton.h"
#include "ui/controls/Label.h"
#include "ui/controls/Window.h"
#include "ui/platform/Timer.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace workbook {

class ExerciseScreen;

// The ten exercise screens, screen n at [n - 1]: their owner (the workbook's), through which each
// screen reaches the others (Next, the jump bar, Exit).
struct Screens : std::array<std::unique_ptr<ExerciseScreen>, 10> {
    ExerciseScreen &screen(int n) const { return *at(size_t(n - 1)); }
};

// A control's top-left corner in the client area.
struct Placed {
    int left, top;
};

struct TitleLine {
    int left, top;
    const char *text;
};

// What tells one screen's frame from another's. Every screen has a jump button to each other
// screen, captioned with its number, at 24 * (number - 1), 0.
struct FrameTable {
    int number;
    int clientWidth, clientHeight;
    std::vector<TitleLine> titles;
    Placed verdict;
    const char *verdictFace;
    Placed exit, done, restart;
    std::optional<Placed> next = std::nullopt; // none: the screen has no Next
    int nextLeadsTo = 0;                       // the screen that Next shows
    bool timerStoppedAtCreation = false;       // screen 1 stops its verdict timer while it is created
    bool restartStartsTimer = false;           // screens 4 to 9
    bool rightAnswerClears = false;            // screen 4: a right answer also starts the timer and clears
};

// The object names of the frame's controls, the same on every screen.
namespace names {
inline constexpr const char *exitButton = "exitButton";
inline constexpr const char *doneButton = "doneButton";
inline constexpr const char *restartButton = "restartButton";
inline constexpr const char *nextButton = "nextButton";
inline constexpr const char *verdictLabel = "verdictLabel";
inline QString jumpButton(int screen) {
    return QStringLiteral("jumpButton%1").arg(screen);
} // leads there
inline QString title(int line) {
    return QStringLiteral("title%1").arg(line);
} // from 1
} // namespace names

const FrameTable &frameOf(int screen);

inline const QString verdictRight = QStringLiteral("Молодец!");
inline const QString verdictWrong = QStringLiteral("Неверно!");

class ExerciseScreen : public ui::Window {
    Q_OBJECT
public:
    ExerciseScreen(const FrameTable &frame, const Screens &screens);

    int number() const { return frame_.number; }
    const FrameTable &frame() const { return frame_; }

    // Frame handlers, bound to this screen's Done, Restart, Next, Exit and jump buttons, and to its
    // verdict timer's tick.
    void onDone();
    void onRestart();
    void onNext();
    void onExit();
    void onJump(int screen);
    void onVerdictTimeout();

    ui::Label *verdict() const { return verdict_; }
    ui::Timer verdictTimer{QStringLiteral("verdictTimer"), 2000};

    // Makes the screen's controls if they are not made yet: before the screen is first shown (its
    // first showing then focuses and measures them as the window's own), and in each handler that
    // reaches them.
    void ensureControls();
    // A showing that comes first makes them too, as late as that.
    void setVisible(bool visible) override;

protected:
    // Makes the puzzle's controls in the client area, after the frame's, and gives them to
    // setPuzzleKeys. Called once.
    virtual void makePuzzle() = 0;

    // The puzzle's controls as the keyboard takes them, the first group first: each a group of like
    // controls (one stop of Tab, the arrows within it), or a control of its own. Then come Done (or
    // Next), Restart, the jump bar (a group) and Exit. The focus is at first on `first`, or else on
    // the first control of the first group: the first thing a child acts on. The arrows find the
    // controls of a one-group puzzle by the places given for them (their cards), if any.
    void setPuzzleKeys(const std::vector<std::vector<QWidget *>> &groups, QWidget *first = nullptr,
                       std::vector<QWidget *> places = {});

    // Right or wrong, as the puzzle's rule (workbook/rules/) finds the answer now.
    virtual bool answerIsRight() const = 0;
    // Puts the answer back to its start state, every cursor of the screen to 1 included, and shows it.
    virtual void clearAnswer() = 0;

private:
    void makeFrame(); // the titles, the jump bar, Done, Restart, Next and Exit
    void moveTo(int screen);

    const FrameTable &frame_;
    const Screens &screens_;
    bool controlsMade_ = false;
    ui::Label *verdict_;
    ui::GlyphButton *exit_ = nullptr, *done_ = nullptr, *restart_ = nullptr, *next_ = nullptr;
    std::vector<QWidget *> jumps_; // the jump bar, left to right
};

} // namespace workbook
