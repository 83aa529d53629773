#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace zorb {

// Dialogs that no player sees, for the script runner and the tests: what the game says is recorded, and its
// questions are answered from queues filled beforehand.
class RecordingDialogs : public Dialogs {
public:
    // A queued answer to an input box or a file dialog: empty for a cancel. `tag` is the queuer's own mark
    // (the runner keeps the script line that queued it).
    struct Answer {
        std::optional<std::string> value;
        int tag = 0;
    };

    void message(const std::string& text) override;
    std::optional<std::string> openFileName() override;
    std::optional<std::string> saveFileName() override;
    void openDocument(const std::string& name) override;

    // Queued answers, taken oldest first.
    std::deque<Answer> answers;  // input boxes
    std::deque<Answer> files;    // open and save dialogs

    // How long the next boxes stay open, in milliseconds of game time, taken oldest first as boxes open; a
    // box with none queued returns at once. An input box or a file dialog takes its answer when it returns.
    struct Hold {
        std::int64_t ms = 0;
        int tag = 0;
    };
    std::deque<Hold> holds;
    // Lets game time pass while a held box is open (the runner fires the timers meanwhile).
    std::function<void(std::int64_t ms)> onHold;

    // Everything that was shown or asked, in order.
    std::vector<std::string> messages;   // message texts
    std::vector<std::string> inputs;     // "TITLE | PROMPT | PRESET", line breaks written as \n
    std::vector<std::string> documents;  // the files the game asked the system to open

    // Each event as a line of the script runner's transcript ("message: ...", "input: ... -> ...",
    // "open-dialog -> ...", "open: ...").
    std::function<void(const std::string& line)> onLine;
    // Called when an input box or a file dialog asks with nothing queued; it may throw to stop the caller.
    // If it returns (or is not set), the dialog is cancelled.
    std::function<void(const std::string& why)> onUnanswered;

    // A text of several lines as one transcript line: each line break as a backslash and an "n".
    static std::string oneLine(const std::string& text);

protected:
    // No player sees the box, so a hidden answer is written as it is: the transcript tells what was answered.
    std::optional<std::string> askInput(const std::string& title, const std::string& prompt,
                                        const std::string& preset, Echo echo) override;

private:
    std::optional<std::string> fileName(const char* dialog, const char* kind);
    void hold();
    void line(const std::string& text) const;
};

// A browser that only records its orders, as transcript lines ("browser: navigate ADDRESS",
// "browser: offline 1").
class RecordingBrowser : public Browser {
public:
    void navigate(const std::string& address) override { line("browser: navigate " + address); }
    void setOffline(bool offline) override { line(std::string("browser: offline ") + (offline ? "1" : "0")); }

    std::vector<std::string> orders;
    std::function<void(const std::string& line)> onLine;

private:
    void line(const std::string& text) {
        orders.push_back(text);
        if (onLine) {
            onLine(text);
        }
    }
};

}  // namespace zorb
