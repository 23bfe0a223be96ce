// devices or journey under random events (built once for each). After every event: the fitting
// pictures are all there; an odd picture, once gone, stays gone, and goes only when it is pressed or
// a key is pressed on it (Space or Return while it has the focus);
// a plain click on an odd picture removes it at once, and a plain click anywhere else removes
// nothing; what is shown is what the rule says is gone; no picture moves and no text changes.
#include "Soak.h"
#include "Support.h"

#include <QSet>

#if defined(SOAK_DEVICES)
#include "sorting/devices/Devices.h"
using devices::screenTable;
constexpr QSize largestWindow = devices::largestWindow;
const char *const program = "devices";
#elif defined(SOAK_JOURNEY)
#include "sorting/journey/Journey.h"
using journey::screenTable;
constexpr QSize largestWindow = journey::largestWindow;
const char *const program = "journey";
#endif

namespace {

class SortingSoak : public soak::Program {
public:
    void start() override {
        form_ = std::make_unique<sorting::ClickToRemove>(screenTable());
        form_->showAndActivate();
        for (ui::Image *image : form_->images)
            places_.push_back(image->geometry());
        texts_ = {form_->title->text(), form_->instruction->text(), form_->exitButton->text()};
        gone_.clear();
        odd_ = qsizetype(form_->rule().oddLeft());
    }
    void stop() override {
        form_.reset();
        places_.clear();
    }
    std::vector<QWidget *> windows() const override { return {form_.get()}; }

    void before(const soak::Step &) override {
        hiddenBefore_.clear();
        for (ui::Image *image : form_->images)
            hiddenBefore_ << image->isHidden();
    }

    void check(const soak::Step &step) override {
        for (size_t i = 0; i < form_->images.size(); ++i) {
            ui::Image *image = form_->images[i];
            const QString name = image->objectName();
            SOAK_ASSERT(image->geometry() == places_[i], name + QStringLiteral(" moved"));
            SOAK_ASSERT(image->isHidden() == form_->rule().isGone(i),
                        name + QStringLiteral(" shown otherwise than the rule has it"));
            if (!form_->rule().isOdd(i)) {
                SOAK_ASSERT(!image->isHidden(), name + QStringLiteral(", a fitting picture, went"));
                continue;
            }
            if (gone_.contains(name))
                SOAK_ASSERT(image->isHidden(), name + QStringLiteral(" came back"));
            if (image->isHidden() && step.event && !hiddenBefore_[qsizetype(i)]) {
                SOAK_ASSERT(step.wasPressed(image) || step.wasKeyed(image),
                            name + QStringLiteral(" went without a press or a key on it"));
                gone_ << name;
            }
            if (step.event && step.target == image)
                SOAK_ASSERT(image->isHidden(), name + QStringLiteral(" stayed after a click on it"));
        }
        if (step.event && step.target && !isOddPicture(step.target))
            for (size_t i = 0; i < form_->images.size(); ++i)
                SOAK_ASSERT(form_->images[i]->isHidden() == hiddenBefore_[qsizetype(i)],
                            QStringLiteral("a click on %1 removed %2")
                                .arg(step.target->objectName(), form_->images[i]->objectName()));
        const QStringList texts = {form_->title->text(), form_->instruction->text(),
                                   form_->exitButton->text()};
        SOAK_ASSERT(texts == texts_, QStringLiteral("a text changed: ") + texts.join(u'|'));
    }

    void checkEnded() override {
        SOAK_ASSERT(!form_->isVisible(), QStringLiteral("the window is still shown after Выход"));
    }

    // A child who knows which pictures do not belong clicks one of those still there.
    void hint(soak::Input &input, quint32 amount) override {
        std::vector<ui::Image *> left;
        for (size_t i = 0; i < form_->images.size(); ++i)
            if (form_->rule().isOdd(i) && !form_->images[i]->isHidden())
                left.push_back(form_->images[i]);
        if (!left.empty())
            input.click(left[amount % left.size()]);
    }

    QString summary() const override {
        return QStringLiteral("odd pictures still there at the end: %1 of %2")
            .arg(odd_ - gone_.size())
            .arg(odd_);
    }

private:
    bool isOddPicture(const QWidget *w) const {
        for (size_t i = 0; i < form_->images.size(); ++i)
            if (form_->images[i] == w)
                return form_->rule().isOdd(i);
        return false;
    }

    std::unique_ptr<sorting::ClickToRemove> form_;
    std::vector<QRect> places_;
    QStringList texts_;
    QList<bool> hiddenBefore_;
    QSet<QString> gone_;
    qsizetype odd_ = 0; // the odd pictures at the start
};

} // namespace

int main(int argc, char **argv) {
    soak::Options options;
    options.name = program;
    options.largestWindow = largestWindow;
    options.profile.hints = true;
    options.make = [] { return std::make_unique<SortingSoak>(); };
    return soak::main(argc, argv, options);
}
