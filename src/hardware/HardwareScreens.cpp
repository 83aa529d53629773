/*
 * Declares the parts shop's window, keeps its money label up to date and answers whether the
 * player's computer is usable. The label is refreshed from the game state just before the shop
 * opens, while the two checks read part names alone.
 */
#include "core/Game.h"
#include "core/Text.h"
#include "engine/Layout.h"
#include "hardware/Hardware.h"

namespace zorb::hardware {

using namespace layout;

namespace {

constexpr ElementSpec kShopElements[] = {
    label("Label43", "Деньги:", {8, 440, 200, 16}),
};

constexpr WindowSpec kShop{.name = "Form2",
                           .caption = "Покупка комплектующих",
                           .rect = {4, 120, 803, 461},
                           .background = kSkyBlue,
                           .ready = false};

// The shop as its rules use it.
class Shop {
public:
    // Looks the label up once and keeps a reference, so Form2 must exist first and outlive this
    // object.
    explicit Shop(Game& game) : game_(game), money_(game.window("Form2")["Label43"]) {}

    void showMoney() const { money_.setText("Деньги: " + str(game_.state.d)); }

private:
    Game& game_;
    Element& money_;  // Label43
};

void createShop(Game& game) {
    game.component<Shop>();
}

}  // namespace

constinit const ScreenDecl kShopScreen{&kShop, kShopElements, createShop};

void beforeShopOpens(Game& game) {
    game.component<Shop>().showMoney();
}

bool computerComplete(const GameState& s) {
    // One missing part is enough to fail; levels play no role.
    for (const std::string* part : {&s.proces, &s.mater, &s.vinzester, &s.videokarta, &s.operativ, &s.monitors,
                                    &s.cdpriv, &s.mouse, &s.klava}) {
        if (part->empty()) {
            return false;
        }
    }
    return true;
}

bool computerHasModem(const GameState& s) {
    return computerComplete(s) && !s.modem.empty();
}

}  // namespace zorb::hardware
