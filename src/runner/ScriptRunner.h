#pragma once

#include <istream>
#include <ostream>
#include <string>

namespace zorb {

// Plays scenario scripts against the game without windows, on virtual time, and writes the transcript.
class ScriptRunner {
public:
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;    // an expectation did not hold
    static constexpr int kStopped = 2;   // the script could not go on

    explicit ScriptRunner(std::ostream& transcript) : out_(transcript) {}

    // Runs one script from a fresh program start; returns its exit status.
    int run(std::istream& script);

private:
    std::ostream& out_;
};

}  // namespace zorb
