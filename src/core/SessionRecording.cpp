/*
 * Records play by standing between the game and the platform: Boxes and Draws pass each request on
 * and write down its result, while the observer calls bracket the player's actions. Three pieces
 * of state keep the script's timing right: written_ is the game time already accounted for,
 * acting_ counts nested actions and depth_ counts nested boxes. Only the outermost action gets a
 * line, and holds come out when the outermost box returns. Nothing is written until start has run,
 * though draws and nesting are counted before that.
 */
#include "core/SessionRecording.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace zorb {

namespace {

// A path inside the current folder is written relative to it, so that the script plays from another
// folder holding the same files; any other path as it is.
std::string scriptPath(const std::string& chosen) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path absolute = fs::absolute(chosen, error);
    const fs::path here = fs::current_path(error);
    if (error) {
        return chosen;
    }
    // Works on the text of the paths alone, so a file about to be saved need not exist yet. From
    // /games, /games/saves/a becomes saves/a, while /other/a gives ../other/a and is kept as
    // chosen.
    const fs::path relative = absolute.lexically_normal().lexically_relative(here.lexically_normal());
    // An empty result means that no relative path exists, as between different roots.
    if (relative.empty() || *relative.begin() == "..") {
        return chosen;
    }
    return relative.string();
}

}  // namespace

SessionRecording::SessionRecording(std::ostream& out, Dialogs& platformDialogs, RandomSource& platformRandom)
    : out_(out), boxes_(*this, platformDialogs), draws_(*this, platformRandom) {}

// Quotes and backslashes get a backslash in front: a"b becomes "a\"b".
std::string SessionRecording::quoted(const std::string& text) {
    std::string word = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            word += '\\';
        }
        word += c;
    }
    return word + "\"";
}

std::string SessionRecording::heading(const std::string& version) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The format needs 19 characters and the closing null.
    char date[32];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    return "# Зорбатик " + version + ": a session recorded on " + date;
}

// The order matters: now() needs game_, and line() drops the heading unless recording_ is already
// set.
void SessionRecording::start(Game& game, const std::string& heading) {
    game_ = &game;
    game.setActionObserver(this);
    recording_ = true;
    written_ = now();
    line(heading);
}

std::int64_t SessionRecording::now() const {
    return game_ != nullptr ? game_->screens.now() : 0;
}

void SessionRecording::line(const std::string& text) {
    if (recording_) {
        out_ << text << '\n' << std::flush;
    }
}

// With written_ at 1000, a moment of 1250 writes "wait 250"; a moment already reached writes
// nothing.
void SessionRecording::waitUntil(std::int64_t moment) {
    if (moment > written_) {
        line("wait " + std::to_string(moment - written_));
        written_ = moment;
    }
}

void SessionRecording::finish() {
    if (recording_ && acting_ == 0) {
        waitUntil(now());
    }
}

// ---------------------------------------------------------------------------------------------------------
// Actions

void SessionRecording::actionStarts(PlayerAction::Kind kind) {
    // An action set off inside another is not recorded, since replaying the outer one brings it
    // about again.
    if (++acting_ > 1) {
        return;
    }
    actionStart_ = now();
    beforePointer_.reset();
    if (kind == PlayerAction::Kind::Hover || kind == PlayerAction::Kind::HoverWindow) {
        // The state is copied for pointer moves only. The draw count matters too: a move that drew
        // a number has already written a "random" line, so its hover line must follow to use it.
        beforePointer_ = Before{game_->state, game_->screens.changes(), drawn_};
    }
}

void SessionRecording::actionDone(const PlayerAction& action) {
    // The count goes down first, so it stays balanced even when nothing is being recorded.
    if (--acting_ > 0 || !recording_) {
        return;
    }
    // The pointer moves all the time; a move that changed nothing leaves nothing to replay.
    if (beforePointer_ && beforePointer_->changes == game_->screens.changes() && beforePointer_->drawn == drawn_ &&
        beforePointer_->state == game_->state) {
        beforePointer_.reset();
        return;
    }
    beforePointer_.reset();
    waitUntil(actionStart_);
    using Kind = PlayerAction::Kind;
    switch (action.kind) {
    case Kind::Click: line("click " + action.target); break;
    case Kind::Menu: line("menu " + action.target); break;
    case Kind::Hover:
    case Kind::HoverWindow: line("hover " + action.target); break;
    case Kind::Select: line("select " + action.target + " " + std::to_string(action.row)); break;
    case Kind::Type: line("type " + action.target + " " + quoted(action.text)); break;
    case Kind::Pick: line("pick " + action.target + " " + quoted(action.text)); break;
    case Kind::Close:
        // The language has no close box; the session ends here.
        line("# " + action.target + " closed with its close box");
        break;
    }
    // Time spent inside the action is replayed by its holds and must not be waited for twice. If
    // an action starts at 5000 and its box is held for 3000, written_ becomes 8000, and an action
    // at 8200 gets "wait 200".
    written_ = std::max(written_, now());
}

// ---------------------------------------------------------------------------------------------------------
// Boxes

std::size_t SessionRecording::boxOpens() {
    ++depth_;
    boxesOpen_.push_back({now()});
    // An index stays valid when a nested box makes the vector grow; a reference would not.
    return boxesOpen_.size() - 1;
}

void SessionRecording::boxReturns(std::size_t slot) {
    // Runs before depth_ falls, so a box opened during the catch-up still counts as nested and
    // this slot is not cleared. The check is needed because calling an empty std::function throws.
    if (catchUp) {
        catchUp();
    }
    boxesOpen_[slot].held = now() - boxesOpen_[slot].opened;
    if (--depth_ > 0) {
        return;
    }
    // An outer box open from 1000 to 6000 and an inner one from 2000 to 3500 give "hold 5000",
    // then "hold 1500", although the inner one returned first.
    for (const OpenBox& box : boxesOpen_) {
        line("hold " + std::to_string(box.held));
    }
    boxesOpen_.clear();
}

// Runs the platform's box, with its time open kept.
template <class Ask>
auto SessionRecording::Boxes::held(Ask ask) {
    const std::size_t slot = recording_.boxOpens();
    auto answer = ask();
    recording_.boxReturns(slot);
    return answer;
}

void SessionRecording::Boxes::message(const std::string& text) {
    held([&] {
        platform_.message(text);
        // held() stores the result of the call, so a box without an answer still has to return a
        // value.
        return 0;
    });
}

std::optional<std::string> SessionRecording::Boxes::askInput(const std::string& title, const std::string& prompt,
                                                             const std::string& preset, Echo echo) {
    std::optional<std::string> answer = held([&] { return platform_.input(title, prompt, preset, echo); });
    // An empty answer is still an answer and is written as "", distinct from "cancel".
    recording_.line(answer ? "answer " + quoted(*answer) : "cancel");
    return answer;
}

std::optional<std::string> SessionRecording::Boxes::openFileName() {
    return recording_.fileAnswer(held([&] { return platform_.openFileName(); }));
}

std::optional<std::string> SessionRecording::Boxes::saveFileName() {
    return recording_.fileAnswer(held([&] { return platform_.saveFileName(); }));
}

// Only the script gets the shortened path; the game receives the file as it was chosen.
std::optional<std::string> SessionRecording::fileAnswer(std::optional<std::string> file) {
    line(file ? "file " + quoted(scriptPath(*file)) : "file-cancel");
    return file;
}

int SessionRecording::Draws::draw(int n) {
    const int value = platform_.draw(n);
    // Counted even when line() writes nothing, as actionDone only compares two counts.
    ++recording_.drawn_;
    recording_.line("random " + std::to_string(value));
    return value;
}

}  // namespace zorb
