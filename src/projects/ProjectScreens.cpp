/*
 * Keeps a running development project moving and frees the screen when it is done. The day tick
 * calls advanceDevelopment, which raises the percentage in the game state and rewrites the
 * progress line until it reaches 100. Whether a project runs is read from that line's visibility,
 * which projectUnderWay also reports.
 */
#include "core/Game.h"
#include "core/Pictures.h"
#include "core/Text.h"
#include "engine/Layout.h"
#include "projects/Projects.h"

namespace zorb::projects {

using namespace layout;

namespace {

constexpr Rect kStart{480, 372, 169, 65};

// The progress line is shown while a project runs; the day tick advances it.
constexpr auto kElements = elements(
    listBox("ListBox1", {16, 32, 150, 120}),
    listBox("ListBox2", {176, 32, 150, 120}),
    listBox("ListBox3", {336, 32, 150, 120}),
    listBox("ListBox4", {496, 32, 150, 120}),
    label("Label7", "", {16, 200, 400, 16}),
    label("Label8", "", {16, 220, 400, 16}),
    label("Label9", "", {16, 240, 400, 16}),
    label("Label10", "", {16, 260, 400, 16}).hidden(),
    pictureButton("Image2", "Label6", "", kStart, pictures::kMainButton));

constexpr WindowSpec kWindow{
    .name = "Form15", .caption = "Разработка", .rect = {4, 120, 672, 455}, .background = kSkyBlue, .ready = false};

// The development screen as its rules use it.
class Development {
public:
    explicit Development(Game& game)
        : game_(game),
          window_(game.window("Form15")),
          progress_(window_["Label10"]),
          movedDown_(window_, {"Label7", "Label8", "Label9"}),
          unlocked_(window_, {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "Image2", "Label6"}),
          languages_(window_, {"ListBox1", "ListBox2"}) {}

    // Label10's own visibility is the only mark of a running project here, so showing or hiding
    // that line for another reason would switch the daily progress on or off.
    bool underWay() const { return progress_.visible(); }

    void advance() const;
    void lockLanguages() const { languages_.disable(); }

private:
    Game& game_;
    Window& window_;
    Element& progress_;       // Label10
    ElementGroup movedDown_;  // the three lines above the progress line
    ElementGroup unlocked_;   // the lists and the start button, free again when a project is finished
    ElementGroup languages_;  // the language lists
};

void Development::advance() const {
    GameState& s = game_.state;
    if (!underWay()) {
        return;
    }
    s.procentraz += s.opisraz;
    progress_.setText("Процент готовности разработки: " + str(s.procentraz) + " " + "%");
    if (s.procentraz < 100) {
        return;
    }
    // The percentage need not land on 100: with opisraz at 33 the ticks give 33, 66, 99 and then
    // 132, so the project ends on the fourth. The three lines move 8 pixels down into the space of
    // the progress line.
    for (Element* line : movedDown_) {
        line->moveTo(line->rect().left, line->rect().top + 8);
    }
    s.procentraz = 0;
    s.opisraz = 0;
    s.denraz = 0;
    s.onpeut = 1;
    progress_.hide();
    // This frees the language lists too, but dengiproekt is left standing, so
    // afterDevelopmentOpens disables them again at the next opening.
    unlocked_.enable();
    game_.message("Вы разработали проект. Теперь вы можете продать его в интернете");
}

void createDevelopmentScreen(Game& game) {
    game.component<Development>();
}

}  // namespace

constinit const ScreenDecl kDevelopmentScreen{&kWindow, kElements, createDevelopmentScreen};

void advanceDevelopment(Game& game) {
    game.component<Development>().advance();
}

bool projectUnderWay(Game& game) {
    return game.component<Development>().underWay();
}

void afterDevelopmentOpens(Game& game) {
    if (game.state.dengiproekt != 0) {
        game.component<Development>().lockLanguages();
    }
}

}  // namespace zorb::projects
