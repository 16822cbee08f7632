// orbitwing-headless: the game's code on the headless backend, run as fast as it goes, for tests,
// tools and screenshots.
#include <string>
#include <vector>

#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return orbitwing::RunHeadless(args);
}
