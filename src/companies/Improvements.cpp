#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "companies/Companies.h"
#include "companies/ImprovementTable.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "engine/Numbers.h"

namespace zorb::companies {

void createImprovementsScreen(Game& game);

namespace {

constexpr std::string_view kNoCredit = "Кредит не взят: ";

// Form35: improvements bought for the whole business, any number of times each; a bank credit repaid over
// five month ends; and tax evasion, which saves the monthly profit tax and may bring the tax police.
class Improvements {
public:
    explicit Improvements(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          window_(game.window("Form35")),
          cost_(window_["Label15"]),
          monthly_(window_["Label16"]),
          effects_(window_["RichEdit1"]) {}

    void attach() {
        for (const Improvement& improvement : kImprovements) {
            Element& button = window_[improvement.image];
            button.onHover = [this, &improvement] { describe(improvement); };
            switch (improvement.kind) {
                case Improvement::Kind::Ordinary:
                    button.onClick = [this, &improvement] { buy(improvement); };
                    break;
                case Improvement::Kind::Credit:
                    button.onClick = [this] { takeCredit(); };
                    break;
                case Improvement::Kind::TaxEvasion:
                    button.onClick = [this] { evadeTaxes(); };
                    break;
            }
        }
        window_.onHover = [this] { effects_.setText(""); };
        window_["Image1"].onClick = [this] { back(); };
    }

    void reset() const { effects_.setText(""); }

private:
    // Tax evasion has no price: the price lines keep what they showed.
    void describe(const Improvement& improvement) const {
        if (improvement.kind != Improvement::Kind::TaxEvasion) {
            cost_.setText("Стоимость: " + str(improvement.cost) + "$");
            monthly_.setText("Стоимость в месяц: " + str(improvement.monthly) + "$");
        }
        effects_.setText(improvement.description);
    }

    void buy(const Improvement& improvement) const {
        GameState& s = game_.state;
        if (s.d < improvement.cost) {
            game_.message("Не хватает денег");
            return;
        }
        s.d -= improvement.cost;
        s.stoimesiac += improvement.monthly;
        const ImprovementEffect& effect = improvement.effect;
        s.dopolvakan += effect.vacancies;
        s.effektrab += effect.efficiency;
        s.dopolpopul += effect.popularity;
        s.dopolklients += effect.clients;
        s.pribyl += effect.profit;
    }

    // The sum typed becomes the credit only once the bank accepts it: a sum below the least is asked for
    // again, and an answer that is no sum ends the asking with no credit at all.
    void takeCredit() const {
        GameState& s = game_.state;
        if (s.kredit > 0) {
            game_.message("Вы не можете взять кредит, пока не вернете старый");
            return;
        }
        for (;;) {
            const std::optional<std::string> answer = game_.dialogs.input(
                "Введите количество денег", "Введите количество денег, которое хотите взять в кредит", "");
            const std::optional<std::int32_t> amount = creditAsked(answer);
            if (!amount) {
                return;
            }
            if (*amount < kLeastCredit) {
                game_.message("Вы не можете взять кредит меньше 100$");
                continue;
            }
            if (std::int64_t{s.d} + *amount > GameInt::kMax) {
                game_.message(std::string(kNoCredit) + "на вашем счету не может быть больше " + str(GameInt::kMax) +
                              "$");
                return;
            }
            s.kredit = *amount;
            s.d += s.kredit;
            game_.message("Вы взяли " + str(s.kredit) + " $" +
                          "в кредит. Каждый месяц вы будете погашать 20% с этой суммы");
            return;
        }
    }

    // The whole number answered, or nothing after telling the player why the answer is none.
    std::optional<std::int32_t> creditAsked(const std::optional<std::string>& answer) const {
        if (!answer) {
            game_.message(std::string(kNoCredit) + "вы отказались от ввода суммы");
            return std::nullopt;
        }
        if (answer->find_first_not_of(" \t") == std::string::npos) {
            game_.message(std::string(kNoCredit) + "вы не ввели сумму");
            return std::nullopt;
        }
        const TypedNumber typed = readNumber(*answer);
        switch (typed.error) {
            case TypedNumber::Error::None:
                return typed.value;
            case TypedNumber::Error::NotANumber:
                game_.message(std::string(kNoCredit) + "«" + *answer + "» - это не целое число");
                return std::nullopt;
            case TypedNumber::Error::TooLarge:
                game_.message(std::string(kNoCredit) + "число «" + *answer + "» слишком велико");
                return std::nullopt;
        }
        return std::nullopt;
    }

    // The first four evasions are always safe: the second draw grows with their count. A fine never pays the
    // player (a month of losses makes no negative fine), and it takes at most all his money.
    void evadeTaxes() const {
        GameState& s = game_.state;
        s.nalogi = 1;
        ++s.zopa;
        s.peredzopoi1 = game_.random.draw(10);
        s.peredzopoi2 = game_.random.draw(s.zopa.value());
        if (s.peredzopoi1 * s.peredzopoi2 < kCaughtAt) {
            return;
        }
        const std::int64_t fine = std::max<std::int64_t>(0, ((s.allprib * 5) / 100) * 13);
        s.d -= fine;
        if (s.d < 0) {
            s.d = 0;
        }
        game_.message(
            "К вам наведалась налоговая полиция и обнаружила, что вы не платите налоги. В итоге - вы заплатили ей "
            "штраф в размере 13% от пяти ваших месячных прибылей");
    }

    void back() const {
        main_.backFrom(window_);
    }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Element& cost_;     // Label15
    Element& monthly_;  // Label16
    Element& effects_;  // RichEdit1
};

}  // namespace

void createImprovementsScreen(Game& game) {
    Improvements& improvements = game.component<Improvements>();
    improvements.attach();
    improvements.reset();
    game.window("Form35").restorePictures();
    game.state.nalogi = 0;
}

}  // namespace zorb::companies
