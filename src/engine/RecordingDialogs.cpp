/*
 * Answers the game's dialogs from queues and writes each one to the transcript. Messages, input
 * boxes and file dialogs go through hold, which may let game time pass before they return.
 * Questions look at their queue only after that, so a box opened during the hold takes its answer
 * first.
 */
#include "engine/RecordingDialogs.h"

namespace zorb {

std::string RecordingDialogs::oneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Carriage returns are dropped, so a CR LF pair gives a single mark.
        if (c == '\n') {
            out += "\\n";
        } else if (c != '\r') {
            out += c;
        }
    }
    return out;
}

void RecordingDialogs::line(const std::string& text) const {
    if (onLine) {
        onLine(text);
    }
}

void RecordingDialogs::hold() {
    if (holds.empty()) {
        return;
    }
    // The entry is copied and removed before onHold runs: a box opened meanwhile calls hold again
    // and must find the next entry, not this one.
    const Hold held = holds.front();
    holds.pop_front();
    if (onHold) {
        onHold(held.ms);
    }
}

// The message is on the transcript from the moment it opens; an input box and a file dialog write their
// line when they return, with the answer.
void RecordingDialogs::message(const std::string& text) {
    messages.push_back(text);
    line("message: " + oneLine(text));
    hold();
}

std::optional<std::string> RecordingDialogs::askInput(const std::string& title, const std::string& prompt,
                                                      const std::string& preset, Echo /*echo*/) {
    hold();
    // If onUnanswered throws, the question reaches neither inputs nor the transcript. The queue is
    // checked again afterwards, so an answer added by the callback is used.
    if (answers.empty() && onUnanswered) {
        onUnanswered("input box \"" + oneLine(title) + "\" \"" + oneLine(prompt) + "\" asked with no answer queued");
    }
    std::optional<std::string> answer;
    if (!answers.empty()) {
        answer = answers.front().value;
        answers.pop_front();
    }
    std::string asked = oneLine(title) + " | " + oneLine(prompt) + " | " + oneLine(preset);
    inputs.push_back(asked);
    line("input: " + asked + " -> " + (answer ? *answer : "(cancel)"));
    return answer;
}

std::optional<std::string> RecordingDialogs::openFileName() {
    return fileName("open-dialog", "open");
}

std::optional<std::string> RecordingDialogs::saveFileName() {
    return fileName("save-dialog", "save");
}

// Open and save dialogs share the one files queue, so its entries must be queued in the order the
// dialogs return, whichever kind they are.
std::optional<std::string> RecordingDialogs::fileName(const char* dialog, const char* kind) {
    hold();
    if (files.empty() && onUnanswered) {
        onUnanswered(std::string(kind) + " dialog asked with no file queued");
    }
    std::optional<std::string> file;
    if (!files.empty()) {
        file = files.front().value;
        files.pop_front();
    }
    line(std::string(dialog) + " -> " + (file ? *file : "(cancel)"));
    return file;
}

void RecordingDialogs::openDocument(const std::string& name) {
    documents.push_back(name);
    line("open: " + name);
}

}  // namespace zorb
