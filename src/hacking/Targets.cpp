#include <string>
#include <vector>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "hacking/AttackScreen.h"
#include "hacking/HackingTables.h"

namespace zorb::hacking {

namespace {

constexpr int kDeniedSeconds = 5;

// Form19: the hacking tools for sale, and the targets by security level. A tool is owned once its button is
// disabled: that state is what the saved game keeps.
class Targets {
public:
    explicit Targets(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          attack_(game.component<Attack>()),
          window_(game.window("Form19")),
          toolPanel_(window_["Panel1"]),
          description_(window_["Label16"]),
          action_(window_["Label17"]),
          price_(window_["Label18"]),
          denied_(window_["Panel2"]),
          deniedTimer_(window_["Timer1"]) {}

    void attach() {
        for (const Tool& tool : kTools) {
            Element& picture = window_[tool.image];
            picture.onClick = [this, &tool] { buy(tool); };
            picture.onHover = [this, &tool] { describe(tool); };
            // Most captions are labels of their own, which the pointer over them leaves alone; a click on any
            // of them buys the tool.
            window_[tool.label].onClick = [this, &tool] { buy(tool); };
        }
        for (const TargetLevel& level : kLevels) {
            window_[level.list].onHover = [this] { toolPanel_.hide(); };
            window_[level.command].onClick = [this, &level] { attack(level); };
        }
        window_["Image6"].onClick = [this] { back(); };
        window_.onHover = [this] { toolPanel_.hide(); };
        deniedTimer_.onTimer = [this] { flashDenied(); };
    }

    void fillLists() const {
        for (const TargetLevel& level : kLevels) {
            std::vector<std::string> rows(level.targets, level.targets + level.targetCount);
            window_[level.list].setItems(std::move(rows));
        }
    }

private:
    bool owns(const Tool& tool) const { return !window_[tool.image].enabled(); }

    void buy(const Tool& tool) const {
        GameState& s = game_.state;
        if (s.d < tool.price) {
            game_.message("Недостаточно денег");
            return;
        }
        s.d -= tool.price;
        window_[tool.image].disable();
        window_[tool.label].disable();
        game_.message(std::string("Вы удачно купили программу ") + tool.caption);
    }

    void describe(const Tool& tool) const {
        description_.setText(tool.description);
        action_.setText(tool.action);
        price_.setText(tool.priceText);
        toolPanel_.moveTo(toolPanel_.rect().left, window_[tool.image].rect().top);
        toolPanel_.show();
    }

    void attack(const TargetLevel& level) const {
        if (level.toolsNeeded == 0) {
            logIn(level.level);
            return;
        }
        for (int i = 0; i < level.toolsNeeded; ++i) {
            if (!owns(kTools[static_cast<std::size_t>(i)])) {
                game_.message(level.missingTools);
                return;
            }
        }
        attack_.begin(level.level);
        window_.hide();
    }

    // The two highest levels: the right login and password only mark the level as broken into; anything else
    // brings up "ACCESS DENIED!!!". A cancelled box gives up the attempt. The password is typed unseen, as into
    // a password field.
    void logIn(int level) const {
        GameState& s = game_.state;
        const auto login = game_.dialogs.input("Введите логин", "Введите логин", "");
        if (!login) {
            game_.message("Взлом отменен");
            return;
        }
        s.login = *login;
        const auto password =
            game_.dialogs.input("Введите пароль", "Введите пароль", "", Dialogs::Echo::Hidden);
        if (!password) {
            game_.message("Взлом отменен");
            return;
        }
        s.hackPassword = *password;
        const std::string secret =
            std::string(kSecretAccess.site) + "/" + std::string(kSecretAccess.word);
        if (s.login == kSecretAccess.login && s.hackPassword == secret) {
            s.levelofvzlom = level;
            return;
        }
        denyAccess();
    }

    // The panel covers the whole window and flashes for five seconds; a new refusal starts it afresh.
    void denyAccess() const {
        game_.state.access = 0;
        denied_.setText(std::string(kAccessDenied));
        denied_.show();
        deniedTimer_.disable();
        deniedTimer_.enable();
    }

    void flashDenied() const {
        GameState& s = game_.state;
        s.access += 1;
        denied_.setText(s.access % 2 == 0 ? std::string(kAccessDenied) : std::string());
        if (s.access >= kDeniedSeconds) {
            s.access = 0;
            deniedTimer_.disable();
            denied_.hide();
        }
    }

    void back() const {
        main_.backFrom(window_);
    }

    Game& game_;
    MainScreen& main_;
    Attack& attack_;
    Window& window_;
    Element& toolPanel_;    // Panel1
    Element& description_;  // Label16
    Element& action_;       // Label17
    Element& price_;        // Label18
    Element& denied_;       // Panel2
    Element& deniedTimer_;  // Timer1
};

}  // namespace

void createTargetsScreen(Game& game) {
    Targets& targets = game.component<Targets>();
    targets.attach();
    targets.fillLists();
    game.window("Form19").restorePictures();
}

}  // namespace zorb::hacking
