#include <QElapsedTimer>
#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTimer>

#include "core/Game.h"
#include "ui/kinds/ElementView.h"

namespace zorb::ui {

namespace {

// A list box that tells which row the player chose, by mouse or by keyboard, but not when the game
// itself moves the selection.
class RowList : public QListWidget {
public:
    explicit RowList(QWidget* parent) : QListWidget(parent) {
        setSelectionMode(QAbstractItemView::SingleSelection);
        // Every row is as high as the next: the list is laid out without asking each row its size, which a list
        // of thousands growing by a row a millisecond could not afford.
        setUniformItemSizes(true);
        connect(this, &QListWidget::clicked, [this](const QModelIndex& index) {
            if (index.isValid() && onRowChosen) {
                onRowChosen(index.row());
            }
        });
    }
    std::function<void(int)> onRowChosen;

protected:
    // The list shows the row the game has chosen; the focus coming in from the keyboard chooses none, so
    // that the first arrow key down chooses the first row.
    void focusInEvent(QFocusEvent* event) override {
        const bool noneChosen = !currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (noneChosen && currentIndex().isValid()) {
            QSignalBlocker quiet(this);
            setCurrentIndex(QModelIndex());
        }
    }
    void keyPressEvent(QKeyEvent* event) override {
        const int before = currentRow();
        QListWidget::keyPressEvent(event);
        if (currentRow() != before && currentRow() >= 0 && onRowChosen) {
            onRowChosen(currentRow());
        }
    }
};

constexpr int kRowHeight = 13;
// The shortest time between two pictures of a list that grows row by row: a screen shows no more than that.
constexpr int kFrameMs = 16;

class ListBoxView : public ElementView {
public:
    ListBoxView(Element& element, WindowContext& window, QWidget* holder)
        : ElementView(element, window), list_(new RowList(holder)) {
        nextFrame_.setSingleShot(true);
        QObject::connect(&nextFrame_, &QTimer::timeout, [this] { showDeferred(); });
        list_->onRowChosen = [this](int row) {
            play([&](Game& game) {
                if (!game.select(element_, row)) {
                    showItemIndex();
                }
            });
        };
    }

    QWidget* widget() const override { return list_; }

    void showDeferred() override {
        nextFrame_.stop();
        shown_.start();
        if (behind_) {
            behind_ = false;
            appendRows();
            showItemIndex();
        }
    }

protected:
    QPalette::ColorRole textRole() const override { return QPalette::Text; }

    void showItems() override {
        behind_ = false;
        {
            QSignalBlocker quiet(list_);
            list_->clear();
        }
        appendRows();
        showItemIndex();
    }

    // The port scan adds a row a millisecond to a list of thousands: only the new rows are made, the rows
    // before them stay as they are.
    void showAddedItems() override {
        if (list_->count() > static_cast<int>(element_.items().size())) {
            showItems();
            return;
        }
        if (paceFrames()) {
            appendRows();
        }
    }

    void showItemIndex() override {
        if (behind_) {
            return;  // the row chosen is among the rows still to be shown
        }
        QSignalBlocker quiet(list_);
        list_->setCurrentRow(element_.itemIndex());
        if (element_.itemIndex() < 0) {
            list_->clearSelection();
        }
    }

private:
    // Adds the model's rows that the list does not show yet.
    void appendRows() {
        const std::vector<std::string>& items = element_.items();
        QSignalBlocker quiet(list_);
        for (auto row = static_cast<std::size_t>(list_->count()); row < items.size(); ++row) {
            auto* item = new QListWidgetItem(qtext(items[row]));
            // The game's list rows are 13 pixels high: screens place things beside a row by that measure.
            item->setSizeHint(QSize(0, kRowHeight));
            list_->addItem(item);
        }
    }

    // A list that grows a row a millisecond is shown once a frame, not once a row: laying out a list of
    // thousands and drawing it a thousand times a second is more than a screen can show. The rows added within
    // kFrameMs of the last ones shown, and the row chosen among them, are shown together at the end of that
    // time, or once the timer that adds them stops; a row added after a pause is shown at once. Whether the new
    // rows are shown now.
    bool paceFrames() {
        if (behind_) {
            return false;
        }
        const qint64 since = shown_.isValid() ? shown_.elapsed() : kFrameMs;
        if (since >= kFrameMs) {
            shown_.start();
            return true;
        }
        behind_ = true;
        nextFrame_.start(static_cast<int>(kFrameMs - since));
        return false;
    }

    RowList* list_;
    QTimer nextFrame_;
    QElapsedTimer shown_;  // when the list last showed the rows added to it
    bool behind_ = false;  // rows were added that the list does not show yet
};

}  // namespace

std::unique_ptr<ElementView> makeListBoxView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<ListBoxView>(element, window, holder);
}

}  // namespace zorb::ui
