#pragma once

#include <functional>

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QWidget>

namespace zorb {
class Element;
}

namespace zorb::ui {

// A widget that the player clicks like a button: the click counts when the left button is released over
// it, and the second press of a double click is not a click of its own, as on the desktop the game was
// made for (a double click on an activity spends once).
template <class Base>
class Clickable : public Base {
public:
    using Base::Base;
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) {
            pressed_ = true;
            event->accept();
        } else {
            Base::mousePressEvent(event);
        }
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        const bool pressed = pressed_;
        pressed_ = false;
        if (event->button() != Qt::LeftButton || !pressed) {
            Base::mouseReleaseEvent(event);
            return;
        }
        event->accept();
        if (this->rect().contains(event->position().toPoint()) && onClick) {
            onClick();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override { event->accept(); }

private:
    bool pressed_ = false;
};

using ClickLabel = Clickable<QLabel>;

// A picture element. It reads its picture through the shared cache while painting, so a picture that
// is never on screen is never read.
class PictureView : public Clickable<QWidget> {
public:
    PictureView(Element& element, QString programFolder, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawStandIn(QPainter& painter, bool hovered) const;

    Element& element_;
    QString programFolder_;
};

// A panel: a raised frame with its own background that holds other elements.
class PanelFrame : public Clickable<QFrame> {
public:
    PanelFrame(Element& element, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Element& element_;
};

// A list box that tells which row the player chose, by mouse or by keyboard, but not when the game
// itself moves the selection.
class RowList : public QListWidget {
public:
    explicit RowList(QWidget* parent);
    std::function<void(int)> onRowChosen;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zorb::ui
