#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "engine/Platform.h"
#include "state/GameState.h"

namespace zorb {

// Writes the player's whole session as a scenario script that the script runner plays to the same game:
// every action the player reached, every box's time open and answer, every random draw, and the game
// time between them to the millisecond. Each line goes out as it happens, so the script is whole up to
// the last action however the session ends.
//
// The runner takes queued answers, holds and draws in order, each kind in its own queue, so each is
// written before the command that uses it: a draw when it is drawn, an answer when its box returns, and
// the holds of a box and of the boxes opened while it was open once it has returned, in the order they
// opened. An action's line follows what it used, and the wait before it goes in front of the action.
class SessionRecording : public ActionObserver {
public:
    // The game is to be given `dialogs()` and `random()` in place of the platform's own.
    SessionRecording(std::ostream& out, Dialogs& platformDialogs, RandomSource& platformRandom);
    SessionRecording(const SessionRecording&) = delete;
    SessionRecording& operator=(const SessionRecording&) = delete;

    Dialogs& dialogs() { return boxes_; }
    RandomSource& random() { return draws_; }

    // The recording starts once the program has started (the runner plays the start itself); `heading` is
    // the comment at the top.
    void start(Game& game, const std::string& heading);
    // Brings game time up to now; called as each box returns, so that its time open is exact.
    std::function<void()> catchUp;
    // The program has ended: the game time up to the end, unless an action ended it.
    void finish();

    void actionStarts(PlayerAction::Kind kind) override;
    void actionDone(const PlayerAction& action) override;

    // A text as the script's quoted word.
    static std::string quoted(const std::string& text);
    // The comment at the top of a recording made now.
    static std::string heading(const std::string& version);

private:
    class Boxes : public Dialogs {
    public:
        Boxes(SessionRecording& recording, Dialogs& platform) : recording_(recording), platform_(platform) {}
        void message(const std::string& text) override;
        std::optional<std::string> openFileName() override;
        std::optional<std::string> saveFileName() override;
        void openDocument(const std::string& name) override { platform_.openDocument(name); }

    protected:
        // A hidden answer is written as typed too: the script has to give it again to play the same game.
        std::optional<std::string> askInput(const std::string& title, const std::string& prompt,
                                            const std::string& preset, Echo echo) override;

    private:
        template <class Ask>
        auto held(Ask ask);

        SessionRecording& recording_;
        Dialogs& platform_;
    };

    class Draws : public RandomSource {
    public:
        Draws(SessionRecording& recording, RandomSource& platform) : recording_(recording), platform_(platform) {}
        void seed(std::uint32_t seed) override { platform_.seed(seed); }
        void randomize() override { platform_.randomize(); }
        int draw(int n) override;

    private:
        SessionRecording& recording_;
        RandomSource& platform_;
    };

    // A box opens: its hold keeps its place among the holds of the boxes open now.
    std::size_t boxOpens();
    void boxReturns(std::size_t slot);
    std::optional<std::string> fileAnswer(std::optional<std::string> file);
    void waitUntil(std::int64_t moment);
    void line(const std::string& text);
    std::int64_t now() const;

    std::ostream& out_;
    Boxes boxes_;
    Draws draws_;
    Game* game_ = nullptr;
    bool recording_ = false;
    std::int64_t written_ = 0;   // game time the script has reached
    std::uint64_t drawn_ = 0;    // draws so far

    struct OpenBox {
        std::int64_t opened;
        std::int64_t held = 0;
    };
    std::vector<OpenBox> boxesOpen_;  // every box since the outermost one still open opened, in opening order
    int depth_ = 0;

    // The action under way: when it started, and what a move of the pointer found before it.
    int acting_ = 0;
    std::int64_t actionStart_ = 0;
    struct Before {
        GameState state;
        std::uint64_t changes;
        std::uint64_t drawn;
    };
    std::optional<Before> beforePointer_;
};

}  // namespace zorb
