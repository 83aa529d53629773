#include <array>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "learning/Courses.h"
#include "learning/Learning.h"

namespace zorb::learning {

void createTrainingScreen(Game& game);

namespace {

// Form8: the seven lists of courses. One row is chosen over all seven lists; "Обучиться" acts on the
// chosen row of the list clicked last.
class Training {
public:
    explicit Training(Game& game);
    void attach();
    void reset() const;

private:
    void chooseRow(std::size_t chosen) const;
    void learn() const;
    void back() const;

    Game& game_;
    MainScreen& main_;
    Window& window_;
    std::array<Element*, 7> lists_{};  // ListBox1 .. ListBox8, as `courseLists()`
    Element& requirements_;  // RichEdit1
    Element& cost_;          // Label6
    ElementGroup learnButton_;  // Image2 with its caption Label10
};

Training::Training(Game& game)
    : game_(game),
      main_(game.component<MainScreen>()),
      window_(game.window("Form8")),
      requirements_(window_["RichEdit1"]),
      cost_(window_["Label6"]),
      learnButton_(window_, {"Image2", "Label10"}) {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        lists_[i] = &window_[courseLists()[i].listBox];
    }
}

void Training::attach() {
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        std::vector<std::string> rows;
        for (const Course& course : courseLists()[i].courses) {
            rows.emplace_back(course.name);
        }
        lists_[i]->setItems(std::move(rows));
        lists_[i]->onClick = [this, i] { chooseRow(i); };
    }
    window_["Image2"].onClick = [this] { learn(); };
    window_["Image1"].onClick = [this] { back(); };
}

// The state a new program start gives the screen.
void Training::reset() const {
    requirements_.setText("");
    game_.state.proverkanalist = 0;
    game_.state.pereszet = 0;
}

void Training::chooseRow(std::size_t chosen) const {
    GameState& s = game_.state;
    const CourseList& list = courseLists()[chosen];
    const int row = lists_[chosen]->itemIndex();
    learnButton_.enable();
    // A course learned once cannot be bought again.
    if (list.learned(s, row + 1) == 1) {
        learnButton_.disable();
    }
    s.proverkanalist = list.code;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (i != chosen) {
            lists_[i]->setItemIndex(-1);
        }
    }
    s.deletingubr = static_cast<int>(lists_.size());  // where the clearing loop's counter stops
    const Course& course = list.courses[static_cast<std::size_t>(row)];
    requirements_.setText(std::string(course.requirement));
    cost_.setText(std::string(course.costText));
}

void Training::learn() const {
    GameState& s = game_.state;
    const CourseList* list = nullptr;
    const Element* listBox = nullptr;
    for (std::size_t i = 0; i < lists_.size(); ++i) {
        if (courseLists()[i].code == s.proverkanalist) {
            list = &courseLists()[i];
            listBox = lists_[i];
        }
    }
    // With no course chosen yet the button only locks itself.
    if (listBox == nullptr || listBox->itemIndex() < 0) {
        learnButton_.disable();
        return;
    }
    const int row = listBox->itemIndex();
    const Course& course = list->courses[static_cast<std::size_t>(row)];
    if (!requirementsMet(s, course)) {
        game_.message("Не все условия выполнены");
        return;
    }
    list->learned(s, row + 1) = 1;
    s.d -= course.cost;
    s.o += kCourseExperience;
    game_.message(std::string(course.success));
    learnButton_.disable();
}

void Training::back() const {
    main_.backFrom(window_);
}

}  // namespace

void createTrainingScreen(Game& game) {
    Training& screen = game.component<Training>();
    screen.attach();
    screen.reset();
    game.window("Form8").restorePictures();
}

}  // namespace zorb::learning
