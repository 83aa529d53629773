// zorbatik-script: plays scenario scripts against the game without windows, on virtual time.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "runner/ScriptRunner.h"

namespace {

void usage(std::ostream& out) {
    out << "usage: zorbatik-script [OPTION]... FILE...\n"
           "Plays each scenario script FILE of the game Зорбатик v2.0 in turn, each from a fresh program start,\n"
           "without windows and on virtual time, and writes the transcript to standard output.\n"
           "\"-\" reads a script from standard input; \"--\" ends the options, for a FILE starting with \"-\".\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "      --version  show the version and exit\n"
           "\n"
           "Exit status: 0 when every expect held, 1 when one failed, 2 when a script could not go on.\n";
}

// Wrong means the complaint has already gone to standard error, so main only has to turn it into
// an exit status.
enum class Request { Run, Help, Version, Wrong };

// Reads the options, anywhere before a "--", and gathers the script files.
Request readArguments(int argc, char** argv, std::vector<std::string>& files) {
    bool options = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (options && arg == "--") {
            // Only the first "--" is dropped; a second one finds options off and is taken as a
            // file name.
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            // Arguments are judged from left to right and the first decisive one ends the reading:
            // "-h -x" shows the help, "-x -h" complains about -x.
            return Request::Help;
        } else if (options && arg == "--version") {
            // The size test lets a lone "-" through to the file list, where main takes it for
            // standard input.
            return Request::Version;
        } else if (options && arg.size() > 1 && arg.starts_with("-")) {
            std::cerr << "zorbatik-script: unknown option '" << arg << "'\n"
                      << "Try 'zorbatik-script --help' for more information.\n";
            return Request::Wrong;
        } else {
            files.emplace_back(arg);
        }
    }
    return Request::Run;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> files;
    switch (readArguments(argc, argv, files)) {
    case Request::Help:
        usage(std::cout);
        return 0;
    case Request::Version:
        std::cout << "zorbatik-script (Зорбатик) " ZORBATIK_VERSION "\n";
        return 0;
    case Request::Wrong:
        return zorb::ScriptRunner::kStopped;
    case Request::Run:
        break;
    }
    if (files.empty()) {
        std::cerr << "usage: zorbatik-script FILE...   (\"-\" reads standard input)\n";
        return zorb::ScriptRunner::kStopped;
    }
    // This has to come before the first transcript output, since changing it after input or output
    // has taken place has implementation-defined effect.
    std::ios::sync_with_stdio(false);
    zorb::ScriptRunner runner(std::cout);
    int worst = zorb::ScriptRunner::kPassed;
    for (const std::string& name : files) {
        int status;
        if (name == "-") {
            status = runner.run(std::cin);
        } else {
            std::ifstream file(name, std::ios::binary);
            // A file that cannot be opened counts as a stopped script, but the files after it are
            // still played.
            if (!file) {
                std::cerr << "zorbatik-script: cannot read " << name << "\n";
                status = zorb::ScriptRunner::kStopped;
            } else {
                status = runner.run(file);
            }
        }
        // The maximum works because the statuses rise with severity: scripts ending in 0, 2 and 1
        // give an exit status of 2.
        worst = std::max(worst, status);
    }
    std::cout.flush();
    return worst;
}
