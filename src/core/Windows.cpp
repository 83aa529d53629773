#include "core/Windows.h"

#include "casino/CasinoScreens.h"
#include "companies/CompanyScreens.h"
#include "core/Game.h"
#include "core/InfoScreens.h"
#include "core/Layouts.h"
#include "core/MainScreen.h"
#include "core/Pictures.h"
#include "core/PreGameScreen.h"
#include "engine/Layout.h"
#include "hacking/HackingScreens.h"
#include "hardware/HardwareScreens.h"
#include "internet/InternetScreens.h"
#include "learning/LearningScreens.h"
#include "projects/ProjectScreens.h"
#include "software/SoftwareScreens.h"
#include "work/Entertainment.h"
#include "work/WorkScreens.h"

namespace zorb {

namespace {

constexpr ElementSpec kSplashElements[] = {
    layout::image("Image1", {0, 0, 345, 297}).withLook({.proportional = true}),
};

constexpr WindowSpec kSplash{.name = "Form33", .caption = "", .rect = {320, 207, 342, 294}, .border = Border::None};

}  // namespace

const WindowSpec& splashWindow() {
    return kSplash;
}

std::span<const ElementSpec> splashElements() {
    return kSplashElements;
}

void createAllWindows(Game& game, const std::function<void()>& onSplash) {
    Window& splash = game.screens.addWindow(splashWindow(), splashElements());
    splash["Image1"].loadPicture(std::string(pictures::kSplash), PictureBase::CurrentFolder);
    splash.show();
    if (onSplash) {
        onSplash();
    }

    // The game's creation order: it decides which of two timers due at the same moment fires first.
    createPreGameScreen(game);       // Form28, the main window
    createMainScreen(game);          // Form1
    createShopScreen(game);          // Form2
    createThanksScreen(game);        // Form3
    createEntertainmentScreen(game); // Form4
    createAboutScreen(game);         // Form5
    createInstallScreen(game);       // Form6
    createJobsScreen(game);          // Form7
    createTrainingScreen(game);      // Form8
    createInternetScreen(game);      // Form10
    createDevelopmentScreen(game);   // Form15
    createHackingScreen(game);       // Form19
    createHackProcessScreen(game);   // Form21
    createHintWindow(game);          // Form22
    createWhatsNewScreen(game);      // Form23
    createFoundingScreen(game);      // Form24
    createHiringScreen(game);        // Form25
    createStatisticsScreen(game);    // Form26
    createSiteScreen(game);          // Form27
    createLevelScreen(game);         // Form29
    createCompanyDevelopmentScreen(game);  // Form31
    createCasinoScreen(game);        // Form30
    createEducationScreen(game);     // Form34
    createImprovementsScreen(game);  // Form35

    splash.hide();
    game.window("Form28").show();
}

}  // namespace zorb
