#pragma once
// devices: find the parts of a computer; the three vehicles are the odd pictures.
#include "sorting/ClickToRemove.h"

namespace devices {

class TForm1 : public sorting::ClickToRemove {
    Q_OBJECT
public:
    TForm1();
};

} // namespace devices
