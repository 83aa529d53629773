#pragma once

#include <optional>
#include <string>

#include "engine/Platform.h"

namespace zorb::ui {

// What carries out the browser's orders on screen: the internet screen's browser view, once made.
class BrowserTarget {
public:
    virtual ~BrowserTarget() = default;
    virtual void navigate(const std::string& address) = 0;
    virtual void setOffline(bool offline) = 0;
};

// The browser the windowed game gives its core. The internet screen's view is made only when the screen is
// first shown, and a loaded game may give orders before that: the last address and the offline mode are
// kept and handed to the view when it comes.
class GameBrowser : public Browser {
public:
    void navigate(const std::string& address) override;
    void setOffline(bool offline) override;

    // The view that shows the orders from now on; it is told the offline mode and the last address at once.
    void attach(BrowserTarget& target);
    void detach(BrowserTarget& target);

    const std::optional<std::string>& lastAddress() const { return address_; }
    bool offline() const { return offline_; }

private:
    BrowserTarget* target_ = nullptr;
    std::optional<std::string> address_;
    bool offline_ = false;
};

}  // namespace zorb::ui
