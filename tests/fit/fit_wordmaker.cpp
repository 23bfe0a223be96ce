#include "Fit.h"
#include "wordmaker/Unit1.h"

int main(int argc, char **argv) {
    return fit::run(argc, argv, wordmaker::largestWindow,
                    [] { return std::make_shared<wordmaker::TForm1>(); });
}
