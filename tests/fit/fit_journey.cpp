#include "Fit.h"
#include "sorting/journey/Unit1.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, journey::largestWindow, [] { return std::make_shared<journey::TForm1>(); });
}
