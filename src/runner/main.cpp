// zorbatik-script: plays scenario scripts against the game without windows, on virtual time.
#include <fstream>
#include <iostream>

#include "runner/ScriptRunner.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: zorbatik-script FILE...   (\"-\" reads standard input)\n";
        return zorb::ScriptRunner::kStopped;
    }
    std::ios::sync_with_stdio(false);
    zorb::ScriptRunner runner(std::cout);
    int worst = zorb::ScriptRunner::kPassed;
    for (int i = 1; i < argc; ++i) {
        std::string name = argv[i];
        int status;
        if (name == "-") {
            status = runner.run(std::cin);
        } else {
            std::ifstream file(name, std::ios::binary);
            if (!file) {
                std::cerr << "zorbatik-script: cannot read " << name << "\n";
                status = zorb::ScriptRunner::kStopped;
            } else {
                status = runner.run(file);
            }
        }
        worst = std::max(worst, status);
    }
    std::cout.flush();
    return worst;
}
