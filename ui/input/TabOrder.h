#pragma once
// The order in which Tab moves the focus through a run of controls (Shift+Tab goes back through it).
// Controls that take no focus (labels, pictures, panels) are never in it. Entering an edit box by Tab
// selects its text, so that typing replaces it.
#include <QWidget>

#include <vector>

namespace ui {

void setTabOrder(const std::vector<QWidget *> &controls);

} // namespace ui
