/*
 * Remembers each order before passing it to the attached view, so that a view attached later can
 * catch up.
 */
#include "ui/GameBrowser.h"

namespace zorb::ui {

void GameBrowser::navigate(const std::string& address) {
    address_ = address;
    if (target_ != nullptr) {
        target_->navigate(address);
    }
}

void GameBrowser::setOffline(bool offline) {
    offline_ = offline;
    if (target_ != nullptr) {
        target_->setOffline(offline);
    }
}

void GameBrowser::attach(BrowserTarget& target) {
    target_ = &target;
    // The mode goes first, so the view already knows it when the address arrives.
    target.setOffline(offline_);
    if (address_) {
        target.navigate(*address_);
    }
}

void GameBrowser::detach(BrowserTarget& target) {
    // Detaching a view that another has since replaced leaves the newer one attached.
    if (target_ == &target) {
        target_ = nullptr;
    }
}

}  // namespace zorb::ui
