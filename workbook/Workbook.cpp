#include "workbook/Workbook.h"

namespace workbook {

Workbook::Workbook(Creation creation) : Form1(std::make_unique<TForm1>(screens)) {
    if (creation == Creation::AllAtOnce)
        createRest();
    else
        screens.createMissing = [this] { createRest(); };
}

void Workbook::createRest() {
    if (Form11)
        return;
    screens.createMissing = nullptr;
    Form2 = std::make_unique<TForm2>(screens);
    Form3 = std::make_unique<TForm3>(screens);
    Form4 = std::make_unique<TForm4>(screens);
    Form5 = std::make_unique<TForm5>(screens);
    Form6 = std::make_unique<TForm6>(screens);
    Form7 = std::make_unique<TForm7>(screens);
    Form8 = std::make_unique<TForm8>(screens);
    Form9 = std::make_unique<TForm9>(screens);
    Form10 = std::make_unique<TForm10>(screens);
    Form11 = std::make_unique<TForm11>();
}

Workbook::~Workbook() = default;

} // namespace workbook
