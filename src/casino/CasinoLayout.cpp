#include <array>

#include "casino/Casino.h"
#include "casino/CasinoLayout.h"
#include "casino/RouletteBets.h"
#include "core/Pictures.h"
#include "engine/Layout.h"

namespace zorb::casino {

using namespace layout;

namespace {

constexpr Font kBold{.bold = true};
constexpr int kMaroon = 0x800000;

// Each picture has a plain caption of our own beneath it, which its picture covers: without the file the
// player still sees what the place is for.
constexpr Look kStandIn{.align = Align::Center, .wordWrap = true};

// The lobby.
constexpr Rect kExchange{216, 120, 249, 185};
constexpr Rect kRouletteButton{24, 180, 169, 65};
constexpr Rect kSlotButton{488, 180, 169, 65};
constexpr Rect kBack{kBackLeft, 372, 169, 65};

// The roulette: the chips above the betting table, the wheel in the middle.
constexpr Rect kChips{8, 6, 440, 18};
constexpr Rect kTable{8, 28, 167, 389};
constexpr Rect kWheel{204, 40, 273, 273};

// The slot machine at the left with its three reels in its window, the pay table at the right.
constexpr Rect kMachine{8, 28, 400, 400};
constexpr Rect reel(int index) {
    return {80 + 81 * index, 118, 77, 93};
}
constexpr Rect kPayTable{424, 0, 249, 372};

// The table's menu: the number first, then the twelve kinds.
constexpr auto kBetItems = [] {
    std::array<ElementSpec, kBetKinds.size() + 1> items{};
    items[0] = popupItem(kNumberBet.item, kNumberBet.caption, "Image5");
    for (std::size_t i = 0; i < kBetKinds.size(); ++i) {
        items[i + 1] = popupItem(kBetKinds[i].item, kBetKinds[i].caption, "Image5");
    }
    return items;
}();

constexpr auto kElements = elements(
    // The lobby.
    label("Label1", "Добро пожаловать в казино \"Tarn City\"!!!", {8, 16, 665, 40})
        .withFont({.size = 20, .bold = true, .underline = true, .color = kMaroon})
        .withLook({.align = Align::Center}),
    textBlock("Label7", "Обмен долларов на фишки", {kExchange.left + 24, kExchange.top + 80, 201, 40})
        .withFont(kBold)
        .withLook(kStandIn),
    image("Image4", kExchange),
    pictureButton("Image1", "Label2", "Американская рулетка", kRouletteButton, pictures::kMainButton),
    pictureButton("Image3", "Label4", "Однорукий бандит", kSlotButton, pictures::kMainButton),

    // The roulette.
    label("Label5", "У вас фишек на сумму:", kChips).hidden().withFont(kBold),
    textBlock("Label8", "Поле для ставок: ставки - правой кнопкой мыши", {kTable.left + 8, 180, 151, 80})
        .hidden()
        .withFont(kBold)
        .withLook(kStandIn),
    image("Image5", kTable).hidden(),
    kBetItems,
    textBlock("Label9", "Рулетка: правая кнопка мыши - запуск шара", {kWheel.left + 56, 150, 161, 60})
        .hidden()
        .withFont(kBold)
        .withLook(kStandIn),
    image("Image6", kWheel).hidden(),
    popupItem(kSpinItem, "Запуск шара", "Image6"),

    // The slot machine.
    textBlock("Label10", "Однорукий бандит: правая кнопка мыши - запуск автомата",
              {kMachine.left + 60, 280, 280, 60})
        .hidden()
        .withFont(kBold)
        .withLook(kStandIn),
    image("Image8", kMachine).hidden(),
    image("Image9", reel(0)).in("Image8").hidden(),
    image("Image10", reel(1)).in("Image8").hidden(),
    image("Image11", reel(2)).in("Image8").hidden(),
    popupItem(kPullItem, "Запустить автомат", "Image8"),
    // Filled with the win table when the window is created.
    textBlock("Label11", "",
              {kPayTable.left + 8, kPayTable.top + 8, kPayTable.width - 16, kPayTable.height - 16})
        .hidden()
        .withFont({.size = 8}),
    image("Image12", kPayTable).hidden(),

    pictureButton("Image7", "Label6", "Назад", kBack, pictures::kMainButton),

    // The reels turn on Timer1; Timer2 counts the pull's seconds and stops them one by one.
    timer("Timer1", 5),
    timer("Timer2", 1000));

constexpr WindowSpec kWindow{
    .name = "Form30", .caption = "Казино", .rect = {4, 120, 681, 445}, .background = kSkyBlue,
    .back = "Image7"};

}  // namespace

constinit const ScreenDecl kCasinoScreen{&kWindow, kElements, createCasinoScreen};

}  // namespace zorb::casino
