#pragma once
// devices: find the parts of a computer; the three vehicles are the odd pictures.
#include "sorting/ClickToRemove.h"

namespace devices {

// The window's outer size at factor 1, its frame included.
inline constexpr QSize outerSize{831, 634};
// The program's largest window, for fitting it to the screen: its one window, frame left out.
inline constexpr QSize largestWindow = sorting::clientSizeOf(outerSize);

// Its one window: a click-to-remove screen made from this table.
const sorting::ScreenTable &screenTable();

} // namespace devices
