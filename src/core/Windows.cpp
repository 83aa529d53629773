#include "core/Windows.h"

#include "casino/Casino.h"
#include "companies/Companies.h"
#include "core/Game.h"
#include "core/InfoScreens.h"
#include "core/MainScreen.h"
#include "core/Pictures.h"
#include "core/PreGameScreen.h"
#include "engine/Layout.h"
#include "hacking/Hacking.h"
#include "hardware/Hardware.h"
#include "internet/Internet.h"
#include "learning/Learning.h"
#include "projects/Projects.h"
#include "software/Software.h"
#include "work/Work.h"

namespace zorb {

namespace {

constexpr ElementSpec kSplashElements[] = {
    layout::image("Image1", {0, 0, 345, 297}).withLook({.proportional = true}),
};

constexpr WindowSpec kSplash{.name = "Form33", .caption = "", .rect = {320, 207, 342, 294}, .border = Border::None};

// The game's creation order: it decides which of two timers due at the same moment fires first. The first
// window is the program's main window: closing it ends the program.
constexpr const ScreenDecl* kCreationOrder[] = {
    &kPreGameScreen,                  // Form28
    &kMainScreen,                     // Form1
    &hardware::kShopScreen,           // Form2
    &kThanksScreen,                   // Form3
    &work::kEntertainmentScreen,      // Form4
    &kAboutScreen,                    // Form5
    &software::kInstallScreen,        // Form6
    &work::kJobsScreen,               // Form7
    &learning::kTrainingScreen,       // Form8
    &internet::kInternetScreen,       // Form10
    &projects::kDevelopmentScreen,    // Form15
    &hacking::kTargetsScreen,         // Form19
    &hacking::kAttackScreen,          // Form21
    &kHintScreen,                     // Form22
    &kWhatsNewScreen,                 // Form23
    &companies::kFoundingScreen,      // Form24
    &companies::kHiringScreen,        // Form25
    &companies::kStatisticsScreen,    // Form26
    &internet::kSiteScreen,           // Form27
    &work::kLevelScreen,              // Form29
    &companies::kProductsScreen,      // Form31
    &casino::kCasinoScreen,           // Form30
    &learning::kEducationScreen,      // Form34
    &companies::kImprovementsScreen,  // Form35
};

}  // namespace

std::span<const ScreenDecl* const> creationOrder() {
    return kCreationOrder;
}

void createAllWindows(Game& game, const std::function<void(Window&)>& onSplash) {
    Window& splash = game.screens.addWindow(kSplash, kSplashElements);
    splash["Image1"].loadPicture(std::string(pictures::kSplash), PictureBase::CurrentFolder);
    splash.show();
    if (onSplash) {
        onSplash(splash);
    }

    // Every window is made from its table first, so that a creation step can resolve the elements of any
    // window, also of one made after its own; then the creation steps run in the same order.
    for (const ScreenDecl* screen : kCreationOrder) {
        game.screens.addWindow(*screen->window, screen->elements);
    }
    game.setWindows(splash, game.window(kCreationOrder[0]->window->name));
    for (const ScreenDecl* screen : kCreationOrder) {
        if (screen->create != nullptr) {
            screen->create(game);
        }
    }

    splash.hide();
    game.mainWindow().show();
}

}  // namespace zorb
