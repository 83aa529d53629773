#include "engine/Layout.h"
#include "work/WorkLayouts.h"

namespace zorb {

using namespace layout;

namespace {

constexpr Rect slot(int index) {
    return {232 + (index % 2) * 184, 72 + (index / 2) * 72, 169, 65};
}
constexpr Rect kBack{32, 372, 169, 65};

constexpr ElementSpec kElements[] = {
    label("Label1", "РАЗВЛЕЧЕНИЯ:", {16, 0, 560, 66}).withFont({.size = 40, .bold = true, .underline = true}),
    image("Image1", {16, 72, 201, 289}).withLook({.proportional = true}),
    image("Image3", slot(0)),
    caption("Label3", "Посмотреть телевизор", slot(0)),
    image("Image4", slot(1)),
    caption("Label4", "Сходить в комп. клуб", slot(1)),
    image("Image5", slot(2)),
    caption("Label5", "Сходить в парк", slot(2)),
    image("Image6", slot(3)),
    caption("Label6", "Прогуляться с подругой", slot(3)),
    image("Image7", slot(4)),
    caption("Label7", "Сходить на дискотеку", slot(4)),
    image("Image8", slot(5)),
    caption("Label8", "Съездить за город", slot(5)),
    image("Image9", slot(6)),
    caption("Label9", "Сходить в ресторан", slot(6)),
    image("Image10", slot(7)),
    caption("Label10", "Посвятить день отдыху", slot(7)),
    image("Image11", slot(8)),
    caption("Label11", "Путешествовать по миру", slot(8)),
    image("Image12", slot(9)),
    caption("Label12", "Отдохнуть на море", slot(9)),
    image("Image2", kBack),
    caption("Label2", "Назад", kBack),
    panel("Panel1", {16, 72, 201, 57}).hidden().withLook({.background = 0xFFF8DC, .frame = true}),
    label("Label13", "Стоимость:", {8, 8, 185, 18}).in("Panel1").withFont({.bold = true}),
    label("Label14", "Настроение:", {8, 30, 185, 18}).in("Panel1").withFont({.bold = true}),
};

constexpr WindowSpec kWindow{
    .name = "Form4", .caption = "Развлечения", .rect = {4, 120, 592, 447}, .background = kSkyBlue};

}  // namespace

const WindowSpec& entertainmentWindow() {
    return kWindow;
}

std::span<const ElementSpec> entertainmentElements() {
    return kElements;
}

}  // namespace zorb
