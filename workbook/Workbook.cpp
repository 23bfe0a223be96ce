#include "workbook/Workbook.h"

namespace workbook {

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

} // namespace workbook
