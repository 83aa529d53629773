/*
 * Shows an element's rows in a combo box and passes the player's picks and typing to the game.
 * Both go through play(), and the game's state has the last word: a pick it turns down, and any
 * typed text, is followed by showing what the element now holds. Showing never reports back as a
 * player's action.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include "core/Game.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

class ComboBoxView : public ElementView {
public:
    ComboBoxView(Element& element, WindowContext& window, QWidget* holder)
        : ElementView(element, window), combo_(new QComboBox(holder)) {
        combo_->setEditable(!element.spec().look.readOnly);
        // The rows are the game's: Enter in the field must not add what was typed as a row of its own.
        combo_->setInsertPolicy(QComboBox::NoInsert);
        // Qt emits activated only for a choice the player makes, so setCurrentIndex() in the show
        // methods cannot start another pick.
        QObject::connect(combo_, &QComboBox::activated, [this](int row) {
            play([&](Game& game) {
                if (!game.pick(element_, combo_->itemText(row).toStdString())) {
                    showItemIndex();
                    showText();
                }
            });
        });
        // A line edit exists only once setEditable(true) has run, so this comes after it; a
        // read-only box has none.
        if (QLineEdit* line = combo_->lineEdit(); line != nullptr) {
            QObject::connect(line, &QLineEdit::textEdited, [this](const QString& typed) {
                play([&](Game& game) {
                    game.type(element_, typed.toStdString());
                    showText();
                });
            });
        }
    }

    QWidget* widget() const override { return combo_; }

protected:
    QPalette::ColorRole textRole() const override { return QPalette::Text; }

    void showText() override {
        const QString value = qtext(element_.text());
        QSignalBlocker quiet(combo_);
        if (combo_->isEditable()) {
            if (combo_->currentText() != value) {
                combo_->setEditText(value);
            }
        } else if (int row = combo_->findText(value); row >= 0) {
            // A value that matches no row leaves the selection as it was.
            combo_->setCurrentIndex(row);
        }
    }

    void showItems() override {
        const QStringList rows = rowsOf(element_);
        {
            QSignalBlocker quiet(combo_);
            combo_->clear();
            combo_->addItems(rows);
        }
        // Refilling disturbs both selection and field. The index goes first, because in an
        // editable box setCurrentIndex() overwrites the field with the row's text, which
        // showText() then replaces with the element's.
        showItemIndex();
        showText();
    }

    void showItemIndex() override {
        QSignalBlocker quiet(combo_);
        combo_->setCurrentIndex(element_.itemIndex());
    }

private:
    QComboBox* combo_;
};

}  // namespace

std::unique_ptr<ElementView> makeComboBoxView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<ComboBoxView>(element, window, holder);
}

}  // namespace zorb::ui
