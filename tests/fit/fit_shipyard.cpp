#include "Fit.h"
#include "shipyard/Unit1.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, shipyard::largestWindow, [] { return std::make_shared<shipyard::TForm1>(); });
}
