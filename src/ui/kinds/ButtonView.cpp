#include <QPushButton>

#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

class ButtonView : public CaptionView {
public:
    ButtonView(Element& element, WindowContext& window, QWidget* holder)
        : CaptionView(element, window), button_(new QPushButton(holder)) {
        QObject::connect(button_, &QPushButton::clicked, [this] { click(); });
    }

    QWidget* widget() const override { return button_; }

protected:
    QPalette::ColorRole textRole() const override { return QPalette::ButtonText; }
    void showText() override { button_->setText(qtext(element_.text())); }
    void showFont() override { setFontOf(button_, onScreen(element_) ? fitted(groupFont(), element_) : groupFont()); }

private:
    QPushButton* button_;
};

}  // namespace

std::unique_ptr<ElementView> makeButtonView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<ButtonView>(element, window, holder);
}

}  // namespace zorb::ui
