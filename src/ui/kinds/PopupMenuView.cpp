#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "core/Game.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

// The right-click menu of an element, made with its first item.
QMenu* popupOf(QWidget* owner) {
    if (auto* menu = owner->findChild<QMenu*>(QStringLiteral("popup"), Qt::FindDirectChildrenOnly); menu != nullptr) {
        return menu;
    }
    auto* menu = new QMenu(owner);
    menu->setObjectName(QStringLiteral("popup"));
    owner->setContextMenuPolicy(Qt::CustomContextMenu);
    // Opens where the pointer is (a list reports the place in its inner area, not in itself).
    QObject::connect(owner, &QWidget::customContextMenuRequested, menu, [menu](const QPoint&) {
        menu->popup(QCursor::pos());
    });
    return menu;
}

// An item of the right-click menu of the element it belongs to.
class PopupMenuItemView : public ElementView {
public:
    PopupMenuItemView(Element& item, WindowContext& window, QWidget* owner) : ElementView(item, window) {
        action_ = popupOf(owner)->addAction(qtext(item.text()));
        action_->setObjectName(qtext(item.name()));
        QObject::connect(action_, &QAction::triggered, [this] {
            play([this](Game& game) { game.chooseMenu(element_); });
        });
    }

    QWidget* widget() const override { return nullptr; }
    QAction* action() const override { return action_; }
    QWidget* holder() const override { return nullptr; }

    void showAll() override { update(Change::Text); }
    void update(Change) override {
        action_->setText(qtext(element_.text()));
        action_->setVisible(element_.visible());
        action_->setEnabled(element_.enabled());
    }

private:
    QAction* action_ = nullptr;
};

}  // namespace

std::unique_ptr<ElementView> makePopupMenuItemView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<PopupMenuItemView>(element, window, holder);
}

}  // namespace zorb::ui
