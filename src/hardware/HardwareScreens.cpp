#include "hardware/HardwareScreens.h"

#include "core/Game.h"
#include "engine/Layout.h"

namespace zorb {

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

}  // namespace

void createShopScreen(Game& game) {
    game.screens.addWindow(kShop, kShopElements);
}

}  // namespace zorb
