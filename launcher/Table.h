#pragma once
// The launcher's window as a table: where each control stands (in the client area, in pixels at
// factor 1), what it says and the face it says it in. The window is made from it, and the tests and
// the bench read it from here; the six tiles' programs, names and pictures are in Programs.h.
#include "ui/look/Fonts.h"
#include "ui/platform/Pixels.h"

#include <QSize>

namespace launcher {

// The window's size, frame left out.
inline constexpr QSize windowSize{712, 628};

// The window's title, also written across its top.
inline constexpr const char *titleText = "Информатика для малышей";
inline constexpr ui::Rect titleAt{0, 12, windowSize.width(), 48};
inline const ui::Font titleFont = ui::bold(QStringLiteral("Comic Sans MS"), 32, ui::darkBlue);

// The six tiles in rows of three, in the order of programs, each with its picture above its name.
inline constexpr int columns = 3;
constexpr ui::Rect tileAt(int index) {
    return {16 + 232 * (index % columns), 72 + 200 * (index / columns), 216, 184};
}
inline constexpr QSize pictureSize{128, 128};
inline const ui::Font nameFont = ui::bold(QStringLiteral("Comic Sans MS"), 19, ui::darkBlue);

// The three switches, one under the other below the tiles: «Крупно», «Контрастно» and the one that
// reads the tasks aloud (with a note where no voice can be heard).
constexpr ui::Rect switchAt(int row) {
    return {16, 480 + 44 * row, 560, 40};
}
// Where the arrows take a switch to stand: its box and caption, under the first two columns of
// tiles, so that Up goes from it to the first column and Down comes to it from either.
constexpr ui::Rect switchPlace(int row) {
    return {16, 480 + 44 * row, 344, 40};
}
inline constexpr const char *largeText = "Крупно — для интерактивной доски";
inline constexpr const char *contrastText = "Контрастно — буквы виднее";
inline constexpr const char *speakText = "Читать задания вслух";
inline constexpr const char *speakNoVoiceText = "Читать задания вслух — нет голоса";
inline const ui::Font switchFont = ui::bold(QStringLiteral("Comic Sans MS"), 19, ui::textColour);

// Exit, at the right beside the second switch, and «Учителю», at the top right: the teacher's guide.
inline constexpr ui::Rect exitAt{600, 526, 96, 36};
inline constexpr const char *exitText = "Выход";
inline const ui::Font exitFont = ui::bold(QStringLiteral("Comic Sans MS"), 16, ui::darkGreen);
inline constexpr ui::Rect teacherAt{600, 18, 96, 36};
inline constexpr const char *teacherText = "Учителю";
inline const ui::Font teacherFont = ui::bold(QStringLiteral("Comic Sans MS"), 16, ui::darkBlue);

} // namespace launcher
