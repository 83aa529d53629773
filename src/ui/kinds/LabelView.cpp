#include <QLabel>

#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

// A one-line caption sits in the middle of its height (the caption of a picture button is a little taller
// than its text); a text that wraps starts at the top.
Qt::Alignment alignment(const Look& look) {
    const Qt::Alignment vertical = look.wordWrap ? Qt::AlignTop : Qt::AlignVCenter;
    switch (look.align) {
    case Align::Center:
        return Qt::AlignHCenter | vertical;
    case Align::Right:
        return Qt::AlignRight | vertical;
    case Align::Left:
        break;
    }
    return Qt::AlignLeft | vertical;
}

class LabelView : public CaptionView {
public:
    LabelView(Element& element, WindowContext& window, QWidget* holder)
        : CaptionView(element, window), label_(new Clickable<QLabel>(holder)) {
        const Look& look = element.spec().look;
        label_->setTextFormat(Qt::PlainText);
        label_->setAlignment(alignment(look));
        label_->setWordWrap(look.wordWrap);
        if (look.link) {
            label_->setCursor(Qt::PointingHandCursor);
        }
        label_->onClick = [this] { click(); };
    }

    QWidget* widget() const override { return label_; }

protected:
    void showText() override { label_->setText(qtext(element_.text())); }
    void showFont() override { setFontOf(label_, onScreen(element_) ? fitted(groupFont(), element_) : groupFont()); }

private:
    Clickable<QLabel>* label_;
};

}  // namespace

std::unique_ptr<ElementView> makeLabelView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<LabelView>(element, window, holder);
}

}  // namespace zorb::ui
