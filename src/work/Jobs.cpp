#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "learning/Learning.h"
#include "work/JobTable.h"
#include "work/Work.h"

namespace zorb::work {

void createJobsScreen(Game& game);

namespace {

// Form7: the player takes one of eighteen jobs, which sets the daily wage and gives experience once per
// click. There is no quitting: a new job simply replaces the old one, even a worse paid one.
class Jobs {
public:
    explicit Jobs(Game& game)
        : game_(game),
          main_(game.component<MainScreen>()),
          educations_(game.component<learning::Educations>()),
          window_(game.window("Form7")),
          jobLine_(game.element("Form1.Label7")),
          wage_(window_["Label23"]),
          requirements_(window_["RichEdit1"]) {
        for (std::size_t i = 0; i < kJobs.size(); ++i) {
            for (std::string_view flag : kJobs[i].skills) {
                if (flag.empty()) {
                    break;
                }
                auto ref = VariableRef::parse(game.state, flag);
                if (!ref || ref->isText()) {
                    throw std::logic_error("a job asks for an unknown skill " + std::string(flag));
                }
                skills_[i].push_back(&ref->asInt());
            }
        }
    }

    void attach() {
        for (std::size_t i = 0; i < kJobs.size(); ++i) {
            Element& button = window_[kJobs[i].image];
            button.onClick = [this, i] { take(i); };
            button.onHover = [this, i] { describe(kJobs[i]); };
        }
        window_["Image1"].onClick = [this] { back(); };
    }

    void reset() const { requirements_.setText(""); }

private:
    bool qualifies(std::size_t index) const {
        const Job& job = kJobs[index];
        if (game_.state.o < job.threshold) {
            return false;
        }
        for (int offer : job.educations) {
            if (offer != 0 && !educations_.completed(offer)) {
                return false;
            }
        }
        for (const GameInt* skill : skills_[index]) {
            if (*skill != 1) {
                return false;
            }
        }
        return true;
    }

    void take(std::size_t index) const {
        if (!qualifies(index)) {
            game_.message("Не все условия выполнены");
            return;
        }
        const Job& job = kJobs[index];
        jobLine_.setText(job.mainCaption);
        game_.state.zarplata = job.wage;
        game_.state.o += job.bonus;
    }

    // The panel keeps the last job's texts until another job is pointed at.
    void describe(const Job& job) const {
        wage_.setText(job.wageText);
        requirements_.setText(job.requirementText);
    }

    void back() const {
        main_.backFrom(window_);
    }

    Game& game_;
    MainScreen& main_;
    learning::Educations& educations_;
    Window& window_;
    Element& jobLine_;       // Form1.Label7
    Element& wage_;          // Label23
    Element& requirements_;  // RichEdit1
    std::array<std::vector<const GameInt*>, kJobs.size()> skills_;  // each job's skill flags, in test order
};

}  // namespace

void createJobsScreen(Game& game) {
    Jobs& jobs = game.component<Jobs>();
    jobs.attach();
    jobs.reset();
    game.window("Form7").restorePictures();
}

}  // namespace zorb::work
