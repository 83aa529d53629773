/*
 * Gives both casino games their common handling of the chips line, the back button and number
 * input. The chips line is rebuilt from fishki on request, so a caller that changes the chips has
 * to call showChips afterwards.
 */
#include "casino/CasinoView.h"

#include "casino/CasinoLayout.h"
#include "core/Game.h"
#include "core/Text.h"
#include "engine/Numbers.h"

namespace zorb::casino {

CasinoView::CasinoView(Game& game)
    : game_(game),
      window_(game.window("Form30")),
      lobby_(window_, {"Label1", "Label2", "Label4", "Image1", "Image3", "Image4", "Label7"}),
      chips_(window_["Label5"]),
      back_(window_["Image7"]),
      backCaption_(window_["Label6"]) {}

void CasinoView::showChips(std::string_view heading) const {
    chips_.setText(std::string(heading) + str(game_.state.fishki) + "$");
}

// The offset counts from kBackLeft, not from the present place, so repeated calls do not add up:
// 200 puts the button at 456 each time, and 0 brings it back to 256.
void CasinoView::placeBack(int offset) const {
    // The caption keeps its place on the picture.
    const int captionOffset = backCaption_.rect().left - back_.rect().left;
    back_.moveTo(kBackLeft + offset, back_.rect().top);
    backCaption_.moveTo(kBackLeft + offset + captionOffset, backCaption_.rect().top);
}

TypedAnswer askNumber(Game& game, std::string_view title, std::string_view prompt) {
    const std::optional<std::string> answer = game.dialogs.input(std::string(title), std::string(prompt), "");
    // A default TypedAnswer is of kind Cancelled.
    if (!answer) {
        return {};
    }
    if (answer->empty()) {
        return {.kind = TypedAnswer::Kind::Empty, .value = 0, .text = {}};
    }
    const TypedNumber typed = readNumber(*answer);
    if (!typed.ok()) {
        game.message(numberErrorMessage(*answer, typed.error));
        return {.kind = TypedAnswer::Kind::Invalid, .value = 0, .text = *answer};
    }
    return {.kind = TypedAnswer::Kind::Number, .value = typed.value, .text = *answer};
}

}  // namespace zorb::casino
