#include <algorithm>

#include <QAction>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include "ui/kinds/ActionView.h"

namespace zorb::ui {

namespace {

// The menu bar of the window that `client` belongs to; made with the window's first menu item.
QMenuBar* menuBarOf(QWidget* client) {
    QWidget* top = client->window();
    QLayout* layout = top->layout();
    if (auto* bar = qobject_cast<QMenuBar*>(layout->menuBar()); bar != nullptr) {
        return bar;
    }
    auto* bar = new QMenuBar(top);
    layout->setMenuBar(bar);
    return bar;
}

// An item of the window's menu: a title with a submenu when other items belong to it, else a command.
class MenuItemView : public ActionView {
public:
    MenuItemView(Element& item, WindowContext& window, QWidget* holder) : ActionView(item, window) {
        const auto& elements = item.window().elements();
        const bool hasSubmenu = std::any_of(elements.begin(), elements.end(), [&](const auto& e) {
            return e->kind() == ElementKind::MenuItem && e->parent() == &item;
        });
        auto* into = qobject_cast<QMenu*>(holder);
        const QString caption = qtext(item.text());
        if (hasSubmenu) {
            menu_ = into != nullptr ? into->addMenu(caption) : menuBarOf(holder)->addMenu(caption);
            adopt(menu_->menuAction());
            // Opening a menu is choosing its title, which may have a step of its own.
            QObject::connect(menu_, &QMenu::aboutToShow, [this] { choose(); });
        } else {
            adoptChosen(into != nullptr ? into->addAction(caption) : menuBarOf(holder)->addAction(caption));
        }
    }

    QWidget* holder() const override { return menu_; }

private:
    QMenu* menu_ = nullptr;
};

}  // namespace

std::unique_ptr<ElementView> makeMenuItemView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<MenuItemView>(element, window, holder);
}

}  // namespace zorb::ui
