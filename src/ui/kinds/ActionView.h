#pragma once

#include <QAction>

#include "core/Game.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

// An element that shows as an action of a menu rather than as a widget of its own (an item of the window's
// menu, an item of a right-click menu): its caption, visibility and enabled state are the action's, and
// choosing it chooses the game's menu item.
class ActionView : public ElementView {
public:
    using ElementView::ElementView;

    QWidget* widget() const override { return nullptr; }
    QAction* action() const override { return action_; }

    void showAll() override { update(Change::Text); }
    void update(Change) override {
        action_->setText(qtext(element_.text()));
        action_->setVisible(element_.visible());
        action_->setEnabled(element_.enabled());
    }

protected:
    // Takes `action` as this element's, named after it.
    void adopt(QAction* action) {
        action_ = action;
        action_->setObjectName(qtext(element_.name()));
    }
    // Takes `action` as this element's, and its triggering as the player choosing the item.
    void adoptChosen(QAction* action) {
        adopt(action);
        QObject::connect(action_, &QAction::triggered, [this] { choose(); });
    }
    void choose() {
        play([this](Game& game) { game.chooseMenu(element_); });
    }

private:
    QAction* action_ = nullptr;
};

}  // namespace zorb::ui
