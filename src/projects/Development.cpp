#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "projects/ProjectTable.h"
#include "projects/Projects.h"
#include "state/Bounded.h"

namespace zorb::projects {

void createDevelopmentScreen(Game& game);

namespace {

constexpr int kLinesShift = 8;  // the three project lines move up by this while the progress line shows

// One side of the screen: a project list and the language list its projects are written in.
struct Side {
    Element& projects;
    Element& languages;
    std::span<const Project> table;
    std::span<const Language> spoken;
};

std::string progressText(const GameState& s) {
    return "Процент готовности разработки: " + str(s.procentraz) + " " + "%";
}

// Form15: one program or web program at a time, written alone over game days and sold on the internet.
class Development {
public:
    explicit Development(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          window_(game.window("Form15")),
          programs_{window_["ListBox3"], window_["ListBox1"], kPrograms, kProgrammingLanguages},
          web_{window_["ListBox4"], window_["ListBox2"], kWebPrograms, kWebLanguages},
          time_(window_["Label7"]),
          difficulty_(window_["Label8"]),
          endDate_(window_["Label9"]),
          progress_(window_["Label10"]),
          movedDown_(window_, {"Label7", "Label8", "Label9"}),
          unlocked_(window_, {"ListBox1", "ListBox2", "ListBox3", "ListBox4", "Image2", "Label6"}),
          languages_(window_, {"ListBox1", "ListBox2"}),
          languageLists_(window_, {"ListBox1", "Label1", "ListBox2", "Label2"}) {}

    void attach();

    bool underWay() const { return progress_.visible(); }
    void advance() const;
    void lockLanguages() const { languages_.disable(); }

private:
    void chooseProject(const Side& own, const Side& other) const;
    void chooseLanguage(const Side& other) const;
    void start() const;
    void back() const;

    // Clears a list's selection as the game's loop over its rows does, which leaves `sterraz` at the count.
    void clearSelection(Element& list) const {
        list.setItemIndex(-1);
        game_.state.sterraz = static_cast<std::int64_t>(list.items().size());
    }
    // A saved game may have put the lines anywhere: they move as far as the range allows.
    void moveLines(int by) const {
        for (Element* line : movedDown_) {
            line->moveTo(line->rect().left, shifted(line->rect().top, by));
        }
    }

    Game& game_;
    MainScreen& main_;
    Window& window_;
    Side programs_;               // ListBox3 with ListBox1
    Side web_;                    // ListBox4 with ListBox2
    Element& time_;               // Label7
    Element& difficulty_;         // Label8
    Element& endDate_;            // Label9
    Element& progress_;           // Label10
    ElementGroup movedDown_;      // the three lines above the progress line
    ElementGroup unlocked_;       // the lists and the start button, locked while a project runs
    ElementGroup languages_;      // the language lists
    ElementGroup languageLists_;  // the language lists with their titles, free again on the way back
};

void Development::attach() {
    for (const Side* side : {&programs_, &web_}) {
        std::vector<std::string> projects;
        for (const Project& project : side->table) {
            projects.emplace_back(project.item);
        }
        side->projects.setItems(std::move(projects));
        std::vector<std::string> languages;
        for (const Language& language : side->spoken) {
            languages.emplace_back(language.name);
        }
        side->languages.setItems(std::move(languages));
    }
    programs_.projects.onClick = [this] { chooseProject(programs_, web_); };
    web_.projects.onClick = [this] { chooseProject(web_, programs_); };
    programs_.languages.onClick = [this] { chooseLanguage(web_); };
    web_.languages.onClick = [this] { chooseLanguage(programs_); };
    window_["Image2"].onClick = [this] { start(); };
    window_["Image1"].onClick = [this] { back(); };
}

// A project chosen from one list: the other side is cleared, the first language of this side is chosen
// for the player, and only this side's languages can be picked.
void Development::chooseProject(const Side& own, const Side& other) const {
    GameState& s = game_.state;
    if (s.onpeut >= 1) {
        game_.message("Сначала продайте старый проект");
        return;
    }
    const int row = own.projects.itemIndex();
    if (row < 0) {
        return;  // a click beside the rows chooses nothing
    }
    const Project& project = own.table[static_cast<std::size_t>(row)];
    clearSelection(other.projects);
    clearSelection(other.languages);
    own.languages.setItemIndex(0);
    time_.setText(std::string(project.timeText));
    difficulty_.setText("Сложность разработки(требуемый опыт): " + str(project.experience));
    // The end date adds the days to the day of the month and never carries them into the next month.
    s.dayofend = s.day;
    const GameInt endDay = s.dayofend + project.days;
    endDate_.setText("Дата окончания разработки: " + gameDate(endDay, s.mesiac, s.god));
    own.languages.enable();
    other.languages.disable();
}

void Development::chooseLanguage(const Side& other) const {
    clearSelection(other.languages);
}

// Starting costs nothing: it needs the last project sold, the chosen language learned and the experience
// of the chosen project.
void Development::start() const {
    GameState& s = game_.state;
    if (s.onpeut > 0) {
        game_.message("Сначала продайте старый проект");
        return;
    }
    for (const Side* side : {&programs_, &web_}) {
        const int chosen = side->languages.itemIndex();
        if (chosen < 0) {
            continue;
        }
        const Language& language = side->spoken[static_cast<std::size_t>(chosen)];
        if ((s.*language.skills)[language.flag] != 1) {
            clearSelection(side->languages);
            game_.message("Сначала изучите " + std::string(language.name));
            clearSelection(side->projects);
            return;
        }
    }
    const Project* project = nullptr;
    for (const Side* side : {&programs_, &web_}) {
        const int row = side->projects.itemIndex();
        if (row >= 0 && s.o >= side->table[static_cast<std::size_t>(row)].experience) {
            project = &side->table[static_cast<std::size_t>(row)];
            break;
        }
    }
    if (project == nullptr) {
        game_.message("Не хватает опыта");
        return;
    }
    s.denraz = project->days;
    s.dengiproekt = project->price;
    moveLines(-kLinesShift);
    progress_.setText(progressText(s));
    progress_.show();
    s.opisraz = 100 / s.denraz;
    unlocked_.disable();
}

void Development::back() const {
    for (Element* list : {&programs_.languages, &web_.languages, &programs_.projects, &web_.projects}) {
        clearSelection(*list);
    }
    main_.showMoney();
    main_.showExperience();
    languageLists_.enable();
    main_.returnFrom(window_);
}

// One game day of the project under way; it is finished on the first day its progress passes 99%.
void Development::advance() const {
    GameState& s = game_.state;
    if (!underWay()) {
        return;
    }
    // A new project goes on from the progress the game holds, which a saved game may have below 0.
    countFromZero(s.procentraz);
    s.procentraz += s.opisraz;
    progress_.setText(progressText(s));
    if (s.procentraz <= 99) {
        return;
    }
    moveLines(kLinesShift);
    s.procentraz = 0;
    s.opisraz = 0;
    s.denraz = 0;
    s.onpeut = 1;
    progress_.hide();
    unlocked_.enable();
    game_.message("Вы разработали проект. Теперь вы можете продать его в интернете");
}

}  // namespace

void createDevelopmentScreen(Game& game) {
    game.component<Development>().attach();
    game.state.dengiproekt = 0;
    game.window("Form15").restorePictures();
}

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
