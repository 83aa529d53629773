#include <QPlainTextEdit>
#include <QSignalBlocker>

#include "core/Game.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

// A memo, and for now a rich text too: several lines of plain text.
class MemoView : public ElementView {
public:
    MemoView(Element& element, WindowContext& window, QWidget* holder)
        : ElementView(element, window), memo_(new QPlainTextEdit(holder)) {
        memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        memo_->document()->setDocumentMargin(2);
        memo_->setTabChangesFocus(true);  // Tab goes on to the next control, as everywhere in the game
        // Model text goes in with signals blocked, so this hears the player only.
        QObject::connect(memo_, &QPlainTextEdit::textChanged, [this] {
            play([&](Game& game) {
                game.type(element_, memo_->toPlainText().toStdString());
                showText();
            });
        });
    }

    QWidget* widget() const override { return memo_; }

    // A memo inside a panel follows the panel too.
    void panelChanged(Change change) override {
        if (change == Change::Enabled) {
            showEnabled();
        }
    }

protected:
    QPalette::ColorRole textRole() const override { return QPalette::Text; }

    void showText() override {
        const QString value = qtext(element_.text());
        if (memo_->toPlainText() != value) {
            QSignalBlocker quiet(memo_);
            memo_->setPlainText(value);
        }
    }

    // A disabled memo still shows its text in full colour; it only stops taking the focus and the keyboard.
    void showEnabled() override {
        const bool enabled = usable(element_);
        const bool readOnly = !enabled || element_.spec().look.readOnly;
        memo_->setReadOnly(readOnly);
        memo_->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::NoFocus);
        // A text to read shows no caret.
        memo_->setTextInteractionFlags(!enabled  ? Qt::NoTextInteraction
                                       : readOnly ? Qt::TextSelectableByMouse
                                                  : Qt::TextEditorInteraction);
        if (!enabled) {
            memo_->clearFocus();
        }
    }

private:
    QPlainTextEdit* memo_;
};

}  // namespace

std::unique_ptr<ElementView> makeMemoView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<MemoView>(element, window, holder);
}

}  // namespace zorb::ui
