#include "core/Game.h"
#include "core/Pictures.h"
#include "core/World.h"
#include "engine/Layout.h"
#include "internet/Internet.h"

namespace zorb::internet {

void createInternetScreen(Game& game);

using namespace layout;

namespace {

// The browser fills the left of the window under a band with the connection's state, its clock and the
// address line; the connect button, the favourites and "Назад" stand in a column on the right.
constexpr int kColumn = 497;                               // left of the right column
constexpr int kFavouriteLeft = kColumn + (169 - 153) / 2;  // favourites centred under the wide buttons
constexpr Rect favourite(int index) {
    return {kFavouriteLeft, 112 + index * 48, 153, 41};
}

constexpr Font kBold{.bold = true};

// A favourite's caption is its address, in one small type for all four so that they read alike. Locked
// until the connection.
constexpr PictureButtonSpec favouriteButton(std::string_view image, std::string_view label,
                                            std::string_view address, int index) {
    return pictureButton(image, label, address, favourite(index), pictures::kSmallButton)
        .withFont({.size = 7, .bold = true})
        .disabled();
}

constexpr auto kElements = elements(
    // Long failure texts take two lines.
    textBlock("Label10", "Набор номера...", {8, 6, 296, 32}).hidden().withFont(kBold),
    label("Label11", "00:00:00", {312, 8, 80, 18}).hidden().withFont(kBold),
    label("Label4", "Введите адрес сайта:", {8, 43, 130, 16}).hidden(),
    edit("Edit1", world::kMakerSite, {140, 40, 284, 21}).hidden(),
    pictureButton("Image1", "Label5", "OK", {430, 30, 57, 41}, pictures::kOkButton).hidden(),
    browser("WebBrowser1", {8, 72, 481, 377}),
    pictureButton("Image3", "Label2", "Подключиться", {kColumn, 8, 169, 65}, pictures::kMainButton),
    label("Label3", "Избранное:", {kFavouriteLeft, 88, 153, 18}).withFont(kBold),
    favouriteButton("Image4", "Label6", world::kMakerSite, 0),
    favouriteButton("Image5", "Label7", world::kJobSite, 1),
    favouriteButton("Image6", "Label8", world::kAntivirusSite, 2),
    favouriteButton("Image7", "Label9", world::kFunSite, 3),
    pictureButton("Image2", "Label1", "Назад", {kColumn, 384, 169, 65}, pictures::kMainButton),
    timer("Timer1", 1000),   // the dial-up script
    timer("Timer2", 1000),   // the connection clock
    timer("Timer3", 1000));  // the failure display

// The dial-up script and the connection clock go on after a pause if they ran before it.
constexpr PausedTimer kPausedTimers[] = {
    resumedIfMarked("Timer1", &GameState::provform10timer1),
    resumedIfMarked("Timer2", &GameState::provform10timer2),
};

constexpr WindowSpec kWindow{
    .name = "Form10", .caption = "Интернет", .rect = {4, 120, 672, 456}, .background = kSkyBlue,
    .back = "Image2"};

}  // namespace

constinit const ScreenDecl kInternetScreen{&kWindow, kElements, createInternetScreen, kPausedTimers};

}  // namespace zorb::internet
