#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zorb {

// The dialogs the game asks the player through. The windowed game shows real dialogs; the script
// runner answers from its queue. Dialogs do not stop the game clock: timers may fire while one is open.
class Dialogs {
public:
    // What an input box shows of the text typed into it: the text, or a mask for each letter, as a password
    // field does.
    enum class Echo { Shown, Hidden };

    virtual ~Dialogs() = default;
    // A modal message box with an OK button.
    virtual void message(const std::string& text) = 0;
    // An input box; empty when the player cancels. Whatever it shows, the answer is the text typed.
    std::optional<std::string> input(const std::string& title, const std::string& prompt, const std::string& preset,
                                     Echo echo = Echo::Shown) {
        return askInput(title, prompt, preset, echo);
    }
    // File dialogs; empty when cancelled.
    virtual std::optional<std::string> openFileName() = 0;
    virtual std::optional<std::string> saveFileName() = 0;
    // Opens a document of the current folder in the system's text editor, without waiting for it.
    virtual void openDocument(const std::string& name) = 0;

protected:
    // The input box itself: each kind of dialogs shows it its own way.
    virtual std::optional<std::string> askInput(const std::string& title, const std::string& prompt,
                                                const std::string& preset, Echo echo) = 0;
};

// The web browser embedded in the internet screen. The game only gives it orders; what it shows is its own
// business (and the script runner only records the orders).
class Browser {
public:
    virtual ~Browser() = default;
    // Goes to an address as the player typed it, or to "about:blank".
    virtual void navigate(const std::string& address) = 0;
    // Offline, the browser lets no request leave the program.
    virtual void setOffline(bool offline) = 0;
};

// The game's one random generator: uniform integers 0 .. n - 1.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(std::uint32_t seed) = 0;
    // Seeds from the clock, as the game does when its screens are created.
    virtual void randomize() = 0;
    virtual int draw(int n) = 0;
};

// The generator of the game's original run-time library: a 32-bit linear congruential sequence whose high
// bits scale the draw, so a given seed plays the same game everywhere.
class LinearRandom : public RandomSource {
public:
    void seed(std::uint32_t seed) override { state_ = seed; }
    void randomize() override;
    int draw(int n) override;

private:
    std::uint32_t state_ = 0;
};

}  // namespace zorb
