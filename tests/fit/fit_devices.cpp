#include "Fit.h"
#include "sorting/devices/Unit1.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, devices::largestWindow, [] { return std::make_shared<devices::TForm1>(); });
}
