#pragma once
// Hints: a control's tooltip, shown while the mouse rests on it. A hint shows only where hints are
// turned on: on the control itself, or else on the nearest container around it that says either way
// (a panel that turns them on turns them on for everything inside it). A control without a hint of
// its own shows its container's.
#include <QString>

class QWidget;

namespace ui {

void setHint(QWidget *control, const QString &hint);
QString hint(const QWidget *control);

// Turns hints on or off for a control and everything inside it that does not say otherwise.
void setShowHint(QWidget *control, bool on);
// Whether the control's hint shows, by its own switch or by the nearest container's.
bool showsHint(const QWidget *control);

} // namespace ui
