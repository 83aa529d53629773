#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/NumberLine.h"
#include "core/Text.h"
#include "state/Bounded.h"
#include "work/LevelTable.h"
#include "work/LevelsLayout.h"
#include "work/Work.h"

namespace zorb::work {

namespace {

// Form29: experience passes ten thresholds; opening the screen grants the levels reached, one at a time and
// in order. Each brings a status, chosen from five that slide in from the right, then a bonus, chosen from
// four that rise from below. While a group slides the whole window is locked.
class Levels {
public:
    explicit Levels(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          window_(game.window("Form29")),
          mainStatus_(game.element("Form1.Label30")),
          experience_(window_["Label2"]),
          statusHeading_(window_["Label3"]),
          bonusHeading_(window_["Label10"]),
          check_(window_["Timer1"]),
          statusesIn_(window_["Timer2"]),
          bonusesIn_(window_["Timer3"]),
          search_(window_["Timer4"]),
          statusesOut_(window_["Timer5"]),
          bonusesOut_(window_["Timer6"]) {
        statusGroup_ = {&statusHeading_, &window_["Label4"]};
        for (std::size_t i = 0; i < kStatusButtons.size(); ++i) {
            statusLabels_[i] = &window_[kStatusButtons[i].label];
            statusButtons_.add(window_[kStatusButtons[i].image]);
            statusButtons_.add(*statusLabels_[i]);
            statusGroup_.push_back(&window_[kStatusButtons[i].image]);
            statusGroup_.push_back(statusLabels_[i]);
        }
        bonusGroup_ = {&bonusHeading_};
        for (const Bonus& bonus : kBonuses) {
            bonusButtons_.add(window_[bonus.image]);
            bonusButtons_.add(window_[bonus.label]);
            bonusGroup_.push_back(&window_[bonus.image]);
            bonusGroup_.push_back(&window_[bonus.label]);
        }
    }

    void attach() {
        check_.onTimer = [this] { checkExperience(); };
        search_.onTimer = [this] { offerPendingLevel(); };
        statusesIn_.onTimer = [this] { slideStatusesIn(); };
        statusesOut_.onTimer = [this] { slideStatusesOut(); };
        bonusesIn_.onTimer = [this] { slideBonusesIn(); };
        bonusesOut_.onTimer = [this] { slideBonusesOut(); };
        for (std::size_t i = 0; i < kStatusButtons.size(); ++i) {
            window_[kStatusButtons[i].image].onClick = [this, i] { chooseStatus(*statusLabels_[i]); };
        }
        for (const Bonus& bonus : kBonuses) {
            window_[bonus.image].onClick = [this, &bonus] { chooseBonus(bonus.kind); };
        }
        window_["Image1"].onClick = [this] { main_.returnFrom(window_); };
    }

    void startCheck() const { check_.enable(); }
    void startSearch() const { search_.enable(); }

private:
    // Every second, shown or not: the experience line, and the levels it has reached, which stay reached.
    void checkExperience() const {
        GameState& s = game_.state;
        experience_.show("Текущее количество опыта: ", s.o);
        for (int k = 1; k <= kLevelCount; ++k) {
            if (s.o >= kLevels[k - 1].threshold) {
                s.levelReached[k] = 1;
            }
        }
    }

    // One tick after the screen opens or a bonus is taken: the next level to grant, if it is reached. The
    // thresholds rise, so only that one can be.
    void offerPendingLevel() const {
        search_.disable();
        GameState& s = game_.state;
        // A status or a bonus left to choose on an earlier visit is finished first: offering the next level
        // over it would lose the waiting level's status and bonus.
        if (s.proverkayrovnia >= kLevelCount + 1 || choiceWaiting()) {
            return;
        }
        // A saved game may hold any number here: the search never looks below the first level.
        for (int k = static_cast<int>(std::max<std::int64_t>(1, s.proverkayrovnia)); k <= kLevelCount; ++k) {
            s.proverkacikla = k;
            if (s.levelReached[k] != 1) {
                continue;
            }
            const Level& level = kLevels[k - 1];
            for (std::size_t i = 0; i < statusLabels_.size(); ++i) {
                statusLabels_[i]->setText(level.statuses[i]);
            }
            s.pribnas = level.mood;
            s.pribdeng = level.money;
            s.pribgue = level.visitors;
            s.pribprib = level.profit;
            s.proverkayrovnia = k + 1;
            window_.setEnabled(false);
            statusesIn_.enable();
            return;
        }
    }

    // The status or the bonus buttons stand open for the player's choice.
    bool choiceWaiting() const {
        return (*statusButtons_.begin())->enabled() || (*bonusButtons_.begin())->enabled();
    }

    void slideStatusesIn() const {
        if (statusHeading_.rect().left > kStatusesShown) {
            move(statusGroup_, -kSlideStep, 0);
            return;
        }
        window_.setEnabled(true);
        statusButtons_.enable();
        statusesIn_.disable();
    }

    void chooseStatus(const Element& label) const {
        game_.state.status = label.text();
        mainStatus_.setText("Ваш статус: " + game_.state.status);
        window_.setEnabled(false);
        statusButtons_.disable();
        statusesOut_.enable();
    }

    void slideStatusesOut() const {
        if (statusHeading_.rect().left >= kStatusesHidden) {
            bonusesIn_.enable();
            statusesOut_.disable();
            return;
        }
        move(statusGroup_, kSlideStep, 0);
    }

    void slideBonusesIn() const {
        if (bonusHeading_.rect().top > kBonusesShown) {
            move(bonusGroup_, 0, -kSlideStep);
            return;
        }
        window_.setEnabled(true);
        bonusButtons_.enable();
        bonusesIn_.disable();
    }

    void chooseBonus(BonusKind kind) const {
        GameState& s = game_.state;
        switch (kind) {
        case BonusKind::Money:
            s.d += s.pribdeng;
            break;
        case BonusKind::Profit:
            s.dopolprib2 = s.pribprib;  // the latest level's profit, not the sum of them
            break;
        case BonusKind::Mood:
            s.l += s.pribnas;
            if (s.l >= 100) {
                s.l = 100;
            }
            break;
        case BonusKind::Visitors:
            s.hosts += s.pribgue;
            break;
        }
        window_.setEnabled(false);
        bonusButtons_.disable();
        bonusesOut_.enable();
        search_.enable();  // a further level reached comes at once
    }

    void slideBonusesOut() const {
        if (bonusHeading_.rect().top < kBonusesHidden) {
            move(bonusGroup_, 0, kSlideStep);
            return;
        }
        // A further level's statuses may be sliding in already; they unlock the window when they arrive.
        if (!statusesIn_.enabled()) {
            window_.setEnabled(true);
        }
        bonusesOut_.disable();
    }

    // Each slide stops where its group is shown or hidden; a position still moves only as far as the range
    // allows, as every position the rules move.
    static void move(const std::vector<Element*>& group, int dx, int dy) {
        for (Element* e : group) {
            e->moveTo(shifted(e->rect().left, dx), shifted(e->rect().top, dy));
        }
    }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& mainStatus_;     // Form1.Label30
    mutable NumberLine experience_;  // Label2
    Element& statusHeading_;  // Label3, which leads the status group
    Element& bonusHeading_;   // Label10, which leads the bonus group
    Element& check_;          // Timer1
    Element& statusesIn_;     // Timer2
    Element& bonusesIn_;      // Timer3
    Element& search_;         // Timer4
    Element& statusesOut_;    // Timer5
    Element& bonusesOut_;     // Timer6
    std::array<Element*, kStatusButtons.size()> statusLabels_{};  // Label5 .. Label9
    ElementGroup statusButtons_;  // the five pictures and their captions
    ElementGroup bonusButtons_;   // the four pictures and their captions
    std::vector<Element*> statusGroup_;  // everything that slides with the statuses
    std::vector<Element*> bonusGroup_;   // everything that slides with the bonuses
};

}  // namespace

void createLevelScreen(Game& game) {
    Levels& levels = game.component<Levels>();
    levels.attach();
    levels.startCheck();
    game.state.proverkayrovnia = 1;
    game.window("Form29").restorePictures();
}

void afterLevelsOpen(Game& game) {
    game.component<Levels>().startSearch();
}

}  // namespace zorb::work
