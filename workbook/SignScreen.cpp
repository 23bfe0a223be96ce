#include "workbook/SignScreen.h"

#include "workbook/rules/Comparison.h"

namespace workbook {

namespace {

const ChoiceButton::Captions signs = {">", "<", "="}; // Sign::Greater, Sign::Less, Sign::Equal
const ui::Font signFont = ui::bold(QStringLiteral("Century Gothic"), 24, ui::black);

int rightSign(const SignTable &table) {
    return int(compare(int(table.leftGroup.size()), int(table.rightGroup.size())));
}

} // namespace

SignScreen::SignScreen(const FrameTable &frame, const SignTable &table, const Screens &screens)
    : ExerciseScreen(frame, screens), table_(table), answer_(int(signs.size()), {rightSign(table)}) {}

void SignScreen::makePuzzle() {
    const SignTable &table = table_;
    auto *panel = new ui::Panel(client(), QStringLiteral("page"), table.panel);
    auto *image =
        new ui::Image(panel, QStringLiteral("picture"), {0, 0, table.image.width(), table.image.height()});
    image->setPicture(QString::fromLatin1(table.picture), ui::Image::Fit::Clip, table.pictureSize);
    image->setAccessibleName(QString::fromUtf8(table.describe));
    // Each thing of the groups named on its own, so that a child who cannot see them counts them by
    // going through them, as a sighted child counts by looking. The pointer goes through to the picture.
    std::vector<Thing> all = table.leftGroup;
    all.insert(all.end(), table.rightGroup.begin(), table.rightGroup.end());
    std::vector<QWidget *> things;
    for (const Thing &t : all) {
        auto *thing = new ui::Image(image, QStringLiteral("thing%1").arg(things.size() + 1), t.rect);
        thing->setAttribute(Qt::WA_TransparentForMouseEvents);
        thing->setAccessibleName(QString::fromUtf8(t.name));
        things.push_back(thing);
    }
    auto *button =
        new ui::GlyphButton(panel, QStringLiteral("signButton"), table.button, signFont, QStringLiteral("?"));
    button->onClick = [this] { onSignClick(); };
    button->setAccessibleDescription(QString::fromUtf8(table.describe)); // what it compares
    sign_ = ChoiceButton(button, &signs);
    // One stop of Tab: the sign, the arrows from it to the things either side and among them.
    things.insert(things.begin(), button);
    setPuzzleKeys({things}, button);
}

void SignScreen::onSignClick() {
    ensureControls();
    answer_.step(0);
    sign_.show(answer_.shown(0));
    sign_.announce();
}

bool SignScreen::answerIsRight() const {
    return answer_.isRight();
}

void SignScreen::clearAnswer() {
    answer_.clear();
    sign_.show(std::nullopt);
}

} // namespace workbook
