#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QWidget>

#include "ui/kinds/ActionView.h"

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
    // Opens where the pointer is (a list reports the place in its inner area, not in itself); asked for from
    // the keyboard, with the pointer elsewhere, it opens on the element itself.
    QObject::connect(owner, &QWidget::customContextMenuRequested, menu, [menu, owner](const QPoint&) {
        const QPoint pointer = QCursor::pos();
        QWidget* under = QApplication::widgetAt(pointer);
        const bool pointedAt = under != nullptr && (under == owner || owner->isAncestorOf(under));
        menu->popup(pointedAt ? pointer : owner->mapToGlobal(owner->rect().center()));
    });
    return menu;
}

// An item of the right-click menu of the element it belongs to.
class PopupMenuItemView : public ActionView {
public:
    PopupMenuItemView(Element& item, WindowContext& window, QWidget* owner) : ActionView(item, window) {
        adoptChosen(popupOf(owner)->addAction(qtext(item.text())));
    }

    QWidget* holder() const override { return nullptr; }
};

}  // namespace

std::unique_ptr<ElementView> makePopupMenuItemView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<PopupMenuItemView>(element, window, holder);
}

}  // namespace zorb::ui
