#pragma once
// A button whose caption is the child's answer: "?" at first, then each click shows the next of its
// three choices, round and round (never "?" again); a reset shows "?" and starts over. Its counter
// always agrees with the caption: "?" or the third choice means 1. A screen reader says a sign by its
// name ("знак больше"), any other caption as it stands.
#include "ui/Announce.h"
#include "ui/BitBtn.h"
#include "workbook/Counter.h"

#include <array>

namespace workbook {

class ChoiceButton {
public:
    using Choices = std::array<const char *, 3>; // UTF-8

    ChoiceButton() = default;
    ChoiceButton(ui::BitBtn *button, const Choices *choices) : button_(button), choices_(choices) {
        show(QStringLiteral("?"));
    }

    void step() {
        show(QString::fromUtf8((*choices_)[cursor_.value() - 1]));
        ui::announce(button_->window(), button_->accessibleName()); // said at once, focus or not
        cursor_.advance();
    }
    void reset() {
        show(QStringLiteral("?"));
        cursor_.reset();
    }
    bool shows(const char *choice) const { return button_->caption() == QString::fromUtf8(choice); }
    int cursor() const { return cursor_.value(); }
    ui::BitBtn *button() const { return button_; }

private:
    void show(const QString &caption) {
        button_->setCaption(caption);
        button_->setAccessibleName(spokenName(caption));
    }
    static QString spokenName(const QString &caption) {
        struct Spoken {
            const char *sign;
            const char *name; // UTF-8
        };
        static const Spoken signs[4] = {
            {.sign = "?", .name = "знак вопроса"},
            {.sign = ">", .name = "знак больше"},
            {.sign = "<", .name = "знак меньше"},
            {.sign = "=", .name = "знак равно"},
        };
        for (const Spoken &s : signs)
            if (caption == QLatin1String(s.sign))
                return QString::fromUtf8(s.name);
        return caption;
    }

    ui::BitBtn *button_ = nullptr;
    const Choices *choices_ = nullptr;
    Counter cursor_{3};
};

} // namespace workbook
