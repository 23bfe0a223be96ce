#pragma once
// journey: what do we take on a journey; the four stay-at-home things are the odd pictures.
#include "sorting/ClickToRemove.h"

namespace journey {

class TForm1 : public sorting::ClickToRemove {
    Q_OBJECT
public:
    TForm1();
};

} // namespace journey
