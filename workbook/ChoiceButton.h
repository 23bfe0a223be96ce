#pragma once
// A button that shows one choice of a row (workbook/rules/Choices.h): "?" while it shows none, else
// its option's caption. A screen reader says a sign by its name ("знак больше"), any other caption as
// it stands.
#include "ui/access/Announce.h"
#include "ui/controls/GlyphButton.h"

#include <array>
#include <optional>

namespace workbook {

class ChoiceButton {
public:
    using Captions = std::array<const char *, 3>; // UTF-8, option 0 first

    ChoiceButton() = default;
    ChoiceButton(ui::GlyphButton *button, const Captions *captions) : button_(button), captions_(captions) {
        show(std::nullopt);
    }

    void show(std::optional<int> option) {
        const QString caption =
            option ? QString::fromUtf8((*captions_)[size_t(*option)]) : QStringLiteral("?");
        button_->setCaption(caption);
        button_->setAccessibleName(spokenName(caption));
    }
    // Says what the button shows at once, focus or not.
    void announce() const { ui::announce(button_->window(), button_->accessibleName()); }
    ui::GlyphButton *button() const { return button_; }

private:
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

    ui::GlyphButton *button_ = nullptr;
    const Captions *captions_ = nullptr;
};

} // namespace workbook
