#pragma once

#include <QPushButton>
#include <QStringList>

namespace zorb::ui {

// A push button whose caption may take more than one line: the style draws the button, and the caption
// is drawn over it line by line, centred. The button's text stays the whole caption.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // The lines the caption is drawn on.
    const QStringList& lines() const { return lines_; }
    void setLines(QStringList lines);

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses the button that has the focus, as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QStringList lines_;
};

}  // namespace zorb::ui
