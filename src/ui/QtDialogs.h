#pragma once

#include <functional>

#include "engine/Platform.h"

namespace zorb::ui {

// The game's dialogs as real modal Qt dialogs. Each waits in a nested event loop, so the game's timers go
// on firing while it is open, and a timer may show a dialog of its own over it.
class QtDialogs : public Dialogs {
public:
    void message(const std::string& text) override;
    std::optional<std::string> input(const std::string& title, const std::string& prompt,
                                     const std::string& preset) override;
    std::optional<std::string> openFileName() override;
    std::optional<std::string> saveFileName() override;
    void openDocument(const std::string& name) override;

    // Runs just before a dialog starts waiting: the clock re-arms here, since a timer's own handler may be
    // the one that opened the dialog.
    std::function<void()> beforeWaiting;

private:
    void waiting() const;
};

}  // namespace zorb::ui
