#pragma once
// journey: what do we take on a journey; the four stay-at-home things are the odd pictures.
#include "sorting/ClickToRemove.h"

namespace journey {

// The window's outer size at factor 1, its frame included.
inline constexpr QSize outerSize{836, 630};
// The program's largest window, for fitting it to the screen: its one window, frame left out.
inline constexpr QSize largestWindow = sorting::clientSizeOf(outerSize);

// Its one window: a click-to-remove screen made from this table.
const sorting::ScreenTable &screenTable();

} // namespace journey
