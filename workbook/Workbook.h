#pragma once
// The workbook's eleven windows, created in the order TForm1 ... TForm11; Form1 is the main window.
#include "workbook/Unit1.h"
#include "workbook/Unit10.h"
#include "workbook/Unit11.h"
#include "workbook/Unit2.h"
#include "workbook/Unit3.h"
#include "workbook/Unit4.h"
#include "workbook/Unit5.h"
#include "workbook/Unit6.h"
#include "workbook/Unit7.h"
#include "workbook/Unit8.h"
#include "workbook/Unit9.h"

#include <memory>

namespace workbook {

// The program's largest window, for fitting the windows to the screen: screen 10's width (774) and
// screen 2's height (458).
inline constexpr QSize largestWindow{774, 458};

struct Workbook {
    Workbook();
    ~Workbook();

    ExerciseScreen &screen(int n) const { return screens.screen(n); }

    Screens screens{};
    std::unique_ptr<TForm1> Form1 = std::make_unique<TForm1>(screens);
    std::unique_ptr<TForm2> Form2 = std::make_unique<TForm2>(screens);
    std::unique_ptr<TForm3> Form3 = std::make_unique<TForm3>(screens);
    std::unique_ptr<TForm4> Form4 = std::make_unique<TForm4>(screens);
    std::unique_ptr<TForm5> Form5 = std::make_unique<TForm5>(screens);
    std::unique_ptr<TForm6> Form6 = std::make_unique<TForm6>(screens);
    std::unique_ptr<TForm7> Form7 = std::make_unique<TForm7>(screens);
    std::unique_ptr<TForm8> Form8 = std::make_unique<TForm8>(screens);
    std::unique_ptr<TForm9> Form9 = std::make_unique<TForm9>(screens);
    std::unique_ptr<TForm10> Form10 = std::make_unique<TForm10>(screens);
    std::unique_ptr<TForm11> Form11 = std::make_unique<TForm11>();
};

} // namespace workbook
