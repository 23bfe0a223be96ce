#pragma once
// devices: find the parts of a computer; the three vehicles are the odd pictures.
#include "sorting/ClickToRemove.h"

namespace devices {

// The program's largest window, for fitting it to the screen: its one window, frame left out.
inline constexpr QSize largestWindow{823, 607};

class TForm1 : public sorting::ClickToRemove {
    Q_OBJECT
public:
    TForm1();
};

} // namespace devices
