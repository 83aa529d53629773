#include <QLineEdit>

#include "core/Game.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

class EditView : public ElementView {
public:
    EditView(Element& element, WindowContext& window, QWidget* holder)
        : ElementView(element, window), edit_(new QLineEdit(holder)) {
        const Look& look = element.spec().look;
        edit_->setReadOnly(look.readOnly);
        if (look.password) {
            edit_->setEchoMode(QLineEdit::Password);
        }
        QObject::connect(edit_, &QLineEdit::textEdited, [this](const QString& typed) {
            play([&](Game& game) {
                // The field shows what the game holds: a text it refused goes back to the one before.
                game.type(element_, typed.toStdString());
                showText();
            });
        });
    }

    QWidget* widget() const override { return edit_; }

protected:
    QPalette::ColorRole textRole() const override { return QPalette::Text; }
    // Only a real change goes in: setting the same text again would move the player's cursor.
    void showText() override {
        const QString value = qtext(element_.text());
        if (edit_->text() != value) {
            edit_->setText(value);
        }
    }

private:
    QLineEdit* edit_;
};

}  // namespace

std::unique_ptr<ElementView> makeEditView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<EditView>(element, window, holder);
}

}  // namespace zorb::ui
