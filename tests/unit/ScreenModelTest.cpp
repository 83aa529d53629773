#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "GameFixture.h"
#include "core/Game.h"
#include "core/MainScreen.h"
#include "engine/Layout.h"
#include "engine/RecordingDialogs.h"
#include "engine/Screen.h"

namespace zorb {
namespace {

using namespace layout;

constexpr ButtonPictures kPictures{"normal.gif", "hover.gif"};

constexpr auto kElements = elements(
    pictureButton("Image1", "Label1", "Купить", {0, 0, 169, 65}, kPictures),
    pictureButton("Image2", "Label2", "Продать", {0, 80, 169, 65}, kPictures).hidden(),
    label("Label3", "", {0, 160, 100, 16}));
constexpr WindowSpec kWindow{.name = "Form9", .caption = "", .rect = {}};

// A picture button whose caption row is missing from the table.
constexpr ElementSpec kBroken[] = {pictureButton("Image1", "Label1", "", {}, kPictures).picture};

// One table row declares the picture, its caption and both pictures.
TEST(PictureButtonRowTest, DeclaresThePictureItsCaptionAndBothPictures) {
    Screens screens;
    Window& w = screens.addWindow(kWindow, kElements);
    ASSERT_EQ(w.pictureButtons().size(), 2u);
    const PictureButton* first = w.pictureButtonOf(w["Label1"]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->image, &w["Image1"]);
    EXPECT_EQ(first->label, &w["Label1"]);
    EXPECT_EQ(first->normal, "normal.gif");
    EXPECT_EQ(first->hover, "hover.gif");
    EXPECT_EQ(w["Label1"].text(), "Купить");
    EXPECT_FALSE(w["Image2"].visible());
    EXPECT_FALSE(w["Label2"].visible()) << "a modifier acts on the picture and its caption";
    EXPECT_EQ(w.pictureButtonOf(w["Label3"]), nullptr);

    w.restorePictures();
    EXPECT_EQ(w["Image2"].picture(), "normal.gif");
}

TEST(PictureButtonRowTest, AMissingCaptionStopsTheWindowBeingMade) {
    Screens screens;
    EXPECT_THROW(screens.addWindow(kWindow, kBroken), std::logic_error);
}

TEST(ElementGroupTest, ResolvesItsNamesOnceAndFailsOnAMisspeltOne) {
    Screens screens;
    Window& w = screens.addWindow(kWindow, kElements);
    ElementGroup captions(w, {"Label1", "Label2", "Label3"});
    captions.disable();
    EXPECT_FALSE(w["Label2"].enabled());
    captions.show();
    EXPECT_TRUE(w["Label2"].visible());
    EXPECT_FALSE(w["Image2"].visible()) << "only the named elements";
    EXPECT_THROW(ElementGroup(w, {"Label1", "Lable2"}), std::logic_error);
}

// The caption answers clicks and the pointer as its picture does, unless it has a handler of its own.
TEST(PictureButtonRowTest, TheCaptionAnswersAsThePicture) {
    RecordingDialogs dialogs;
    LinearRandom random;
    Game game(dialogs, random);
    Window& w = game.screens.addWindow(kWindow, kElements);
    w.show();
    int clicks = 0;
    int hovers = 0;
    w["Image1"].onClick = [&] { ++clicks; };
    w["Image1"].onHover = [&] { ++hovers; };
    EXPECT_TRUE(game.click(w["Label1"]));
    EXPECT_TRUE(game.hover(w["Label1"]));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(hovers, 1);
    EXPECT_EQ(w["Image1"].picture(), "hover.gif");

    int own = 0;
    w["Label1"].onClick = [&] { ++own; };
    EXPECT_TRUE(game.click(w["Label1"]));
    EXPECT_EQ(own, 1);
    EXPECT_EQ(clicks, 1);

    w["Label1"].disable();
    EXPECT_FALSE(game.click(w["Label1"])) << "the caption itself must be reachable";
}

struct Counted {
    explicit Counted(Game&) { ++made; }
    static inline int made = 0;
};

class ComponentTest : public testing::GameTest {};

TEST_F(ComponentTest, AComponentIsMadeOnceAndOnlyWhileTheProgramStarts) {
    // The game's own components were all made by the creation steps.
    EXPECT_NO_THROW(game.component<MainScreen>());
    EXPECT_THROW(game.component<Counted>(), std::logic_error) << "resolving names after start";
    EXPECT_EQ(Counted::made, 0);
}

}  // namespace
}  // namespace zorb

namespace zorb {
namespace {

// Whatever a script clicks, in whatever window, nothing escapes the game: a list with no row chosen, a
// panel, a caption. Each window is shown in a fresh game, and every element of it clicked in turn.
TEST(ClickEverything, NoClickOfAnyElementEscapesTheGame) {
    std::size_t windows = 0;
    for (std::size_t w = 0; windows == 0 || w < windows; ++w) {
        RecordingDialogs dialogs;
        LinearRandom random;
        Game game(dialogs, random);
        game.start();
        game.type(game.element("Form28.Edit1"), "Вася");
        game.click(game.element("Form28.Image1"));
        windows = game.screens.windows().size();
        Window& window = *game.screens.windows()[w];
        window.show();
        for (const auto& element : window.elements()) {
            for (Element* e = element.get(); e != nullptr; e = e->parent()) {
                e->show();
                e->enable();
            }
            dialogs.answers.push_back({std::nullopt});
            dialogs.files.push_back({std::nullopt});
            EXPECT_NO_THROW(game.click(*element)) << element->path();
            if (game.ended()) {
                break;
            }
        }
    }
}

}  // namespace
}  // namespace zorb
