#pragma once

// Every text of every window measured in the real type of its widget: a caption, a list row, a menu title or
// the text of an edit field that does not fit its place, a caption set in smaller type than its own, and an
// element that covers another. The window-layer tests run it at the usual scale, the scaled program at twice
// the pixel density, where the type is laid out at other sizes.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QRegion>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "companies/CompanyKindTable.h"
#include "core/Game.h"
#include "engine/ElementKinds.h"
#include "ui/GameUi.h"
#include "ui/kinds/CaptionButton.h"
#include "ui/kinds/ElementView.h"
#include "work/JobTable.h"
#include "work/LevelTable.h"

namespace zorb::ui::fit {

// Elements that the game lays over others on purpose: whatever they cover is meant to be covered.
struct LaidOver {
    std::string_view path;
    std::string_view why;
    // It may cover part of an element; otherwise what it covers at all it covers whole, and an element that
    // it cuts through (half a caption) is a fault.
    bool partly = false;
};

inline constexpr LaidOver kLaidOverOnPurpose[] = {
    {"Form1.Panel1", "the information panel opens over the activity buttons until it is closed"},
    {"Form2.Panel1",
     "the brand menu, 361 wide, opens 169 right of the pressed button or 361 left of it: over the two columns "
     "beside it and, from the first column or the last, a 2-pixel edge of the column beyond",
     true},
    {"Form2.Panel2",
     "the price column stands at the brand menu's right edge, over part of the next column of buttons (the "
     "pressed one's, for the two columns that open the menu to their left)",
     true},
    {"Form2.ListBox1", "the model list covers the brand entries once a brand is chosen"},
    {"Form4.Panel1", "the price panel of the activity pointed at opens over the top of the picture", true},
    {"Form19.Panel1", "the tool's price panel opens beside the tool pointed at, over part of the level lists", true},
    {"Form19.Panel2", "\"ACCESS DENIED!!!\" covers the whole window while it flashes"},
};

// Texts that the game's own coordinates leave no room for in their own type, and why: the window layer
// sets such a caption in narrower or smaller type, and a list cuts such a row at its end.
struct ShrunkOnPurpose {
    std::string_view path;
    std::string_view why;
};

inline constexpr std::string_view kOneWordStatus =
    "a status of one long word (\"Программист-недоучка\", \"Web-мастер-недоучка\", \"Администратор-легенда\") "
    "is wider in bold than the 153-wide status button leaves its caption";

inline constexpr ShrunkOnPurpose kShrunkOnPurpose[] = {
    {"Form1.Label27",
     "the site's address is whatever the player typed; the status block has no room for a second line of it "
     "above the code entry at 8,384"},
    {"Form19.Label17",
     "\"Действие: маскирует присутствие\" and \"Действие: разрабатывает трояны\" are wider in bold than the "
     "tools' panel of 225 leaves them"},
    {"Form29.Label5", kOneWordStatus},
    {"Form29.Label6", kOneWordStatus},
    {"Form29.Label7",
     "the longest statuses of the \"железо\" column take more than the two lines that the 153-wide status "
     "button has room for below its caption's top"},
    {"Form29.Label8", kOneWordStatus},
    {"Form26.ListBox1",
     "a company's name is whatever the player typed; the company list is 233 wide and cuts a longer one at its "
     "end"},
};

// Names a player may give his companies, the last wider than the statistics list.
inline const std::vector<std::string> kLongCompanyNames{
    "Зорбатик Софтвер Интернешнл", "ООО \"Компьютерная периферия\"", "Строительные материалы Зорбатика"};

inline const LaidOver* laidOver(const Element& element) {
    const std::string path = element.path();
    for (const LaidOver& row : kLaidOverOnPurpose) {
        if (row.path == path) {
            return &row;
        }
    }
    return nullptr;
}

inline bool shrunkOnPurpose(const Element& element) {
    const std::string path = element.path();
    for (const ShrunkOnPurpose& row : kShrunkOnPurpose) {
        if (row.path == path) {
            return true;
        }
    }
    return false;
}

inline std::string text(const QString& s) {
    return s.toStdString();
}

inline std::string shown(const QRect& r) {
    return text(QStringLiteral("%1,%2 %3x%4").arg(r.left()).arg(r.top()).arg(r.width()).arg(r.height()));
}

// The size of type a caption of the element is declared in: its own, or its window's body type.
inline qreal declaredPoints(const Element& element) {
    if (element.font().size > 0) {
        return element.font().size;
    }
    const Font& body = element.window().spec().font;
    return body.size > 0 ? body.size : QApplication::font().pointSizeF();
}

// What one window shows that does not fit, in words.
class Measure {
public:
    Measure(WindowLayer& layer, const Window& window) : layer_(layer), window_(window) {}

    std::vector<std::string> problems() {
        QWidget* top = layer_.windowWidget(window_);
        if (top == nullptr) {
            return {window_.name() + " has no window"};
        }
        QApplication::processEvents();  // lists lay their rows out, scroll bars come and go
        client_ = top->findChild<QWidget*>(QStringLiteral("client"));
        for (const auto& element : window_.elements()) {
            QWidget* widget = layer_.widget(*element);
            if (widget == nullptr || !onScreen(*element) || !widget->isVisibleTo(client_)) {
                continue;
            }
            ++checked;
            caption(*element, widget);
            shown_.push_back({element.get(), widget});
        }
        overlaps();
        if (auto* bar = top->findChild<QMenuBar*>()) {
            menu(bar);
        }
        return std::move(found_);
    }

    int checked = 0;

private:
    void note(const Element& element, const std::string& what) { found_.push_back(element.path() + ": " + what); }

    void caption(const Element& element, QWidget* widget) {
        if (auto* button = dynamic_cast<CaptionButton*>(widget)) {
            const QFontMetrics metrics(button->font());
            for (const QString& line : button->lines()) {
                if (metrics.horizontalAdvance(line) > button->width() - 8) {
                    note(element, "caption line \"" + text(line) + "\" wider than the button");
                }
            }
            if (metrics.height() * button->lines().size() > button->height() + 1) {
                note(element, "caption of " + std::to_string(button->lines().size()) + " lines taller than the button");
            }
            typeSize(element, button->font());
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (label->text().isEmpty()) {
                return;
            }
            const QFontMetrics metrics(label->font());
            const QString caption = label->text();
            if (label->wordWrap()) {
                const QRect lines = metrics.boundingRect(QRect(0, 0, label->width(), 1 << 20),
                                                         Qt::TextWordWrap | label->alignment(), caption);
                if (lines.height() > label->height()) {
                    note(element, "\"" + text(caption) + "\" needs " + std::to_string(lines.height()) +
                                      " pixels of height, has " + std::to_string(label->height()));
                }
                for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    if (metrics.horizontalAdvance(word) > label->width()) {
                        note(element, "the word \"" + text(word) + "\" is wider than the label");
                    }
                }
            } else if (metrics.horizontalAdvance(caption) > label->width()) {
                note(element, "\"" + text(caption) + "\" needs " + std::to_string(metrics.horizontalAdvance(caption)) +
                                  " pixels, has " + std::to_string(label->width()));
            }
            typeSize(element, label->font());
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            // The style draws a row's text inside the row less a margin on either side, and elides what is
            // wider, to the fraction of a pixel.
            const QFontMetricsF metrics(list->font());
            const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            const int room = list->viewport()->width() - 2 * margin;
            for (int row = 0; row < list->count(); ++row) {
                const QString shown = list->item(row)->text();
                const qreal needed = metrics.horizontalAdvance(shown);
                if (needed > room && !shrunkOnPurpose(element)) {
                    note(element, "row \"" + text(shown) + "\" needs " + std::to_string(needed) + " pixels, has " +
                                      std::to_string(room));
                }
            }
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const int room =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width() - 4;
            const QFontMetrics metrics(combo->font());
            QStringList texts{combo->currentText()};
            for (int row = 0; row < combo->count(); ++row) {
                texts.append(combo->itemText(row));
            }
            for (const QString& shown : texts) {
                if (metrics.horizontalAdvance(shown) > room) {
                    note(element, "\"" + text(shown) + "\" wider than the field");
                }
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            const int frame = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) : 0;
            const int room = edit->width() - 2 * frame - 4;
            const QString shown = edit->echoMode() == QLineEdit::Normal ? edit->text() : QString();
            if (QFontMetrics(edit->font()).horizontalAdvance(shown) > room) {
                note(element, "\"" + text(shown) + "\" wider than the field");
            }
        } else if (element.kind() == ElementKind::Panel && !element.text().empty()) {
            const QString caption = qtext(element.text());
            if (QFontMetrics(widget->font()).horizontalAdvance(caption) > widget->width()) {
                note(element, "caption \"" + element.text() + "\" wider than the panel");
            }
        }
    }

    // The type is the caption's own, not a smaller or narrower one fitted to a place too small for it.
    void typeSize(const Element& element, const QFont& font) {
        const qreal declared = declaredPoints(element);
        const bool narrowed = font.stretch() != 0 && font.stretch() != QFont::Unstretched;
        if ((font.pointSizeF() < declared - 0.01 || narrowed) && !shrunkOnPurpose(element)) {
            note(element, "\"" + element.text() + "\" in " + std::to_string(font.pointSizeF()) + " pt" +
                              (narrowed ? " narrowed" : "") + " instead of " + std::to_string(declared));
        }
    }

    // A caption lying on a picture is the picture's; an empty caption shows nothing.
    bool ignoredInOverlaps(const Element& element, const QWidget* widget) const {
        if (element.kind() != ElementKind::Label) {
            return false;
        }
        if (element.text().empty()) {
            return true;
        }
        for (const auto& [other, otherWidget] : shown_) {
            if (other->kind() == ElementKind::Image && otherWidget->parentWidget() == widget->parentWidget() &&
                otherWidget->geometry().contains(widget->geometry())) {
                return true;
            }
        }
        return false;
    }

    void overlaps() {
        // What the elements laid over others cover, in each holder: a panel or the client area.
        std::vector<std::pair<const QWidget*, QRegion>> covered;
        for (const auto& [element, widget] : shown_) {
            const LaidOver* over = laidOver(*element);
            if (over == nullptr || over->partly) {
                continue;
            }
            auto holder = std::find_if(covered.begin(), covered.end(),
                                       [&](const auto& c) { return c.first == widget->parentWidget(); });
            if (holder == covered.end()) {
                covered.push_back({widget->parentWidget(), QRegion(widget->geometry())});
            } else {
                holder->second += widget->geometry();
            }
        }
        auto coverOf = [&](const QWidget* widget) {
            for (const auto& [holder, region] : covered) {
                if (holder == widget->parentWidget()) {
                    return region;
                }
            }
            return QRegion();
        };
        for (std::size_t i = 0; i < shown_.size(); ++i) {
            const auto& [a, aw] = shown_[i];
            if (ignoredInOverlaps(*a, aw)) {
                continue;
            }
            if (laidOver(*a) == nullptr) {
                const QRegion cover = coverOf(aw);
                const QRegion left = QRegion(aw->geometry()).subtracted(cover);
                if (left != QRegion(aw->geometry()) && !left.isEmpty()) {
                    note(*a, "at " + shown(aw->geometry()) + " is half covered by the elements laid over it");
                }
            }
            for (std::size_t j = i + 1; j < shown_.size(); ++j) {
                const auto& [b, bw] = shown_[j];
                if (aw->parentWidget() != bw->parentWidget() || ignoredInOverlaps(*b, bw) || laidOver(*a) != nullptr ||
                    laidOver(*b) != nullptr) {
                    continue;
                }
                if (aw->geometry().intersects(bw->geometry())) {
                    note(*a, "at " + shown(aw->geometry()) + " overlaps " + b->name() + " at " + shown(bw->geometry()));
                }
            }
        }
    }

    void menu(QMenuBar* bar) {
        bar->adjustSize();
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            if (action->isVisible() && (place.isEmpty() || !bar->rect().contains(place))) {
                found_.push_back(window_.name() + " menu \"" + text(action->text()) + "\" not in the menu bar");
            }
        }
    }

    WindowLayer& layer_;
    const Window& window_;
    QWidget* client_ = nullptr;
    std::vector<std::pair<const Element*, QWidget*>> shown_;
    std::vector<std::string> found_;
};

// The windows in the states worth measuring: each window as the game first shows it, and the states in
// which it shows other texts or moves its elements. `check` is called for each, with a name for the state.
class Tour {
public:
    using Check = std::function<void(const Window&, const std::string& state)>;

    Tour(GameUi& ui, Check check) : ui_(ui), game_(ui.game()), check_(std::move(check)) {}

    void showAlone(Window& window) {
        for (Window* other : game_.screens.windows()) {
            if (other != &window) {
                other->hide();
            }
        }
        window.show();
    }

    // Every window but the settings window, which the game shows only at start and for the exit question.
    void everyWindow() {
        for (Window* window : game_.screens.windows()) {
            if (window->spec().border == Border::None || window == &game_.mainWindow()) {
                continue;  // the splash: one picture
            }
            showAlone(*window);
            check_(*window, "as shown first");
        }
    }

    // Every window with the pointer over each element in turn and each row of each list chosen in turn: the
    // panels of prices and descriptions that they fill.
    void pointedAndChosen() {
        for (Window* window : game_.screens.windows()) {
            if (window->spec().border == Border::None || window == &game_.mainWindow()) {
                continue;
            }
            showAlone(*window);
            for (const auto& element : window->elements()) {
                if (!game_.reachable(*element)) {
                    continue;
                }
                if (kindTraits(element->kind()).rowClicked) {
                    for (int row = 0; row < static_cast<int>(element->items().size()); ++row) {
                        game_.select(*element, row);
                        check_(*window, element->name() + " row " + std::to_string(row) + " chosen");
                    }
                } else if (kindTraits(element->kind()).pointed && element->kind() != ElementKind::Browser) {
                    game_.hover(*element);
                    check_(*window, "the pointer over " + element->name());
                }
            }
        }
    }

    // The settings window at start, with the experience target of the second variant, and as the exit
    // question.
    void settings() {
        Window& settings = game_.mainWindow();
        check_(settings, "at start");
        game_.type(settings["Edit1"], "Вася");
        game_.click(settings["Image3"]);
        check_(settings, "with the name taken");
        game_.click(settings["Button3"]);
        check_(settings, "with the experience target");
        game_.type(settings["Edit2"], "50000");
        game_.click(settings["Image4"]);
        game_.click(settings["Image1"]);
        game_.chooseMenu(game_.window("Form1")["N4"]);
        check_(settings, "as the exit question");
    }

    // The shop with each category's menu open, then each category's first model list.
    void shop() {
        Window& shop = game_.window("Form2");
        showAlone(shop);
        for (int category = 1; category <= 22; ++category) {
            const std::string number = std::to_string(category);
            game_.click(shop["Image" + number]);
            check_(shop, "brands of category " + number);
            for (int slot = 24; slot <= 32 && shop["Label" + std::to_string(slot)].visible(); ++slot) {
                game_.click(shop["Label" + std::to_string(slot)]);
                game_.select(shop["ListBox1"], 0);
                check_(shop, "models of category " + number + ", brand " + std::to_string(slot - 23));
            }
        }
    }

    // The main screen's information panel with each of its three views.
    void informationPanel() {
        Window& main = game_.window("Form1");
        showAlone(main);
        for (const char* view : {"Label2", "Label15", "Label60"}) {
            game_.click(main[view]);
            check_(main, std::string("information view ") + view);
        }
        game_.click(main["Label52"]);
    }

    // The main screen's status block with every status a level gives, every job's line and a site of a
    // long address.
    void statusBlock() {
        Window& main = game_.window("Form1");
        showAlone(main);
        main["Label27"].setText("Ваш сайт: www.zorbatik-company.example");
        for (const work::Level& level : work::kLevels) {
            for (const char* status : level.statuses) {
                main["Label30"].setText(std::string("Ваш статус: ") + status);
                check_(main, std::string("the status ") + status);
            }
        }
        for (const work::Job& job : work::kJobs) {
            main["Label7"].setText(job.mainCaption);
            check_(main, std::string("the job ") + job.caption);
        }
    }

    // The level screen with its statuses slid in, showing every level's statuses in turn, then its bonuses.
    void levels() {
        Window& main = game_.window("Form1");
        Window& levels = game_.window("Form29");
        showAlone(main);
        game_.state.o = work::kLevels[0].threshold;
        run(1000);
        game_.click(main["Image17"]);
        run(2000);
        for (const work::Level& level : work::kLevels) {
            for (std::size_t i = 0; i < work::kStatusButtons.size(); ++i) {
                levels[work::kStatusButtons[i].label].setText(level.statuses[i]);
            }
            check_(levels, "statuses of the level at " + std::to_string(level.threshold));
        }
        game_.click(levels[work::kStatusButtons[0].image]);
        run(2000);
        check_(levels, "bonuses");
    }

    // The statistics with companies of long names.
    void statistics(const std::vector<std::string>& names) {
        Window& statistics = game_.window("Form26");
        showAlone(statistics);
        statistics["ListBox1"].setItems(names);
        check_(statistics, "long company names");
    }

private:
    void run(std::int64_t ms) { game_.screens.runTimers(game_.screens.now() + ms); }

    GameUi& ui_;
    Game& game_;
    Check check_;
};

// A tour whose every stop measures the window shown and expects no problem.
inline Tour measuredTour(GameUi& ui) {
    return Tour(ui, [&ui](const Window& window, const std::string& state) {
        SCOPED_TRACE(window.name() + ", " + state);
        Measure measure(ui.windows(), window);
        EXPECT_EQ(measure.problems(), std::vector<std::string>{});
        EXPECT_GT(measure.checked, 0);
    });
}

}  // namespace zorb::ui::fit
