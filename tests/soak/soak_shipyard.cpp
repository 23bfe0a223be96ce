// shipyard under random events. After every event: only the part that took the press moved, or the
// part carried (picked up by a click or by the keys), and by the pointer only to a place 50 pixels up
// and left of where the pointer was, or by Esc back where it was picked up (the keys may carry a part
// anywhere a pointer could); a press and release in place moves nothing; the parts keep their sizes
// and their stacking, the hull at the bottom, the anchor above the other parts, and the exit button
// above them all; every part shows where the game's yard has it.
#include "Dragged.h"
#include "Support.h"
#include "shipyard/ShipyardWindow.h"

using namespace shipyard;

namespace {

class ShipyardSoak : public soak::Program {
public:
    void start() override {
        form_ = std::make_unique<ShipyardWindow>();
        form_->showAndActivate();
        stack_ = soak::stacking(form_->client());
        for (int n = 0; n < partCount; ++n)
            sizes_[size_t(n)] = form_->parts[size_t(n)]->size();
    }
    void stop() override { form_.reset(); }
    std::vector<QWidget *> windows() const override { return {form_.get()}; }

    void before(const soak::Step &) override {
        for (int n = 0; n < partCount; ++n)
            places_[size_t(n)] = form_->parts[size_t(n)]->pos();
        const ui::AutoDrag *drag = ui::AutoDrag::current();
        carried_ = drag && drag->carried() ? drag->control() : nullptr;
        if (carried_ != pickedUp_) { // a part picked up since: it was picked up where it is now
            pickedUp_ = carried_;
            pickedUpAt_ = carried_ ? carried_->pos() : QPoint();
        }
    }

    void check(const soak::Step &step) override {
        const std::vector<const QWidget *> stack = soak::stacking(form_->client());
        SOAK_ASSERT(stack == stack_, QStringLiteral("the parts changed their stacking"));
        auto level = [&](const QWidget *w) {
            return std::find(stack.begin(), stack.end(), w) - stack.begin();
        };
        const auto hull = level(form_->parts.front());
        const auto anchor = level(form_->parts.back());
        const auto exit = level(form_->exitButton);
        for (int n = 0; n < partCount; ++n) {
            const QWidget *part = form_->parts[size_t(n)];
            const auto at = level(part);
            SOAK_ASSERT(at >= hull && at <= anchor && at < exit,
                        part->objectName() + QStringLiteral(" is stacked out of its place"));
            SOAK_ASSERT(part->size() == sizes_[size_t(n)],
                        part->objectName() + QStringLiteral(" changed its size"));
            SOAK_ASSERT(part->pos() == ui::toWindow(form_->yard().place(n).topLeft()),
                        part->objectName() + QStringLiteral(" is not where the yard has it"));
            if (!step.event)
                continue;
            const QPoint was = places_[size_t(n)];
            const bool pressed =
                std::find(step.leftPresses.begin(), step.leftPresses.end(), part) != step.leftPresses.end();
            const bool keyed = step.wasKeyed(part) ||
                               (part == carried_ && step.event->kind == soak::Kind::Key) ||
                               (part == carried_ && step.event->kind == soak::Kind::Type);
            if (keyed) // picked up or carried by the keys: it goes where their steps take it
                continue;
            if (!pressed && part == carried_) { // put down, or back by Esc
                SOAK_ASSERT(soak::placedByDrag(part, was, step) || part->pos() == pickedUpAt_,
                            part->objectName() + QStringLiteral(" was put down where no click put it"));
                continue;
            }
            if (!pressed) {
                SOAK_ASSERT(part->pos() == was,
                            part->objectName() + QStringLiteral(" moved without being dragged"));
                continue;
            }
            ++drags_;
            SOAK_ASSERT(
                soak::placedByDrag(part, was, step),
                part->objectName() +
                    QStringLiteral(" went to %1,%2, where no pointer put it").arg(part->x()).arg(part->y()));
            if (step.event->kind == soak::Kind::Click)
                SOAK_ASSERT(part->pos() == was,
                            part->objectName() + QStringLiteral(" moved on a press and release in place"));
        }
    }

    void checkEnded() override {
        SOAK_ASSERT(!form_->isVisible(), QStringLiteral("the window is still shown after выход"));
    }

    // A child drags a part towards another place, in small steps.
    void hint(soak::Input &input, quint32 amount) override {
        QWidget *part = form_->parts[amount % partCount];
        if (part->isVisible())
            soak::dragTo(input, part, QPoint(int(amount / 16 % 900), int(amount / 16 / 900 % 650)));
    }

    QString summary() const override { return QStringLiteral("%1 dragged parts checked").arg(drags_); }

private:
    std::unique_ptr<ShipyardWindow> form_;
    std::vector<const QWidget *> stack_;
    std::array<QSize, partCount> sizes_;
    std::array<QPoint, partCount> places_;
    const QWidget *carried_ = nullptr;  // the part carried before the event, if any
    const QWidget *pickedUp_ = nullptr; // the part last seen carried, and where it was picked up
    QPoint pickedUpAt_;
    int drags_ = 0;
};

} // namespace

int main(int argc, char **argv) {
    soak::Options options;
    options.name = "shipyard";
    options.largestWindow = shipyard::largestWindow;
    options.profile.drags = true;
    options.profile.hints = true;
    options.make = [] { return std::make_unique<ShipyardSoak>(); };
    return soak::main(argc, argv, options);
}
