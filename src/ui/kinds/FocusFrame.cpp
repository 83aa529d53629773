#include <QPainter>
#include <QPen>
#include <QWidget>

#include "ui/kinds/ElementView.h"

namespace zorb::ui {

bool pressesButton(const QKeyEvent& key) {
    if (key.isAutoRepeat() || (key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        return false;
    }
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || key.key() == Qt::Key_Space;
}

// A mouse player never sees the frame: it comes once the focus has been moved with the keyboard. It is drawn
// in two colours, so that it shows on a light picture and on a dark one alike.
void paintFocusFrame(QWidget* widget) {
    if (!widget->hasFocus() || !widget->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        return;
    }
    QPainter painter(widget);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF outer = QRectF(widget->rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(widget->palette().color(QPalette::Highlight), 2));
    painter.drawRoundedRect(outer, 3, 3);
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawRoundedRect(outer.adjusted(2, 2, -2, -2), 2, 2);
}

}  // namespace zorb::ui
