// A session played in the real windows and dialogs with its recording on, then replayed by the script
// runner: the two must save the very same game.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <deque>
#include <optional>
#include <sstream>
#include <string>

#include "WindowedGame.h"
#include "ui/GameUi.h"

namespace zorb::ui {
namespace {

// The player's hand on the boxes the game opens. An input box or a file dialog gets the next answer queued
// for its kind: it stays open for `holdMs` of game time and is then answered. A message box is read for a
// while and closed: for the time of the next hold queued for messages, or a moment when none is (a message
// that depends on a draw, like an infection online, may or may not come).
struct BoxAnswer {
    std::int64_t holdMs = 0;
    std::optional<QString> text{};  // an input box's answer (empty: cancelled), a file dialog's file
};

class RecordedSession : public ::testing::Test {
protected:
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        ASSERT_TRUE(noPictures_.isValid() && desktopFolder_.isValid() && runnerFolder_.isValid());
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(desktopFolder_.path());
        ui_ = std::make_unique<GameUi>(nullptr, noPictures_.path(), &record_);
        ui_->onQuit = [] {};
        ui_->clock().setTimeSource([this] { return now_; });
        ui_->start();
        boxes_.setInterval(1);
        QObject::connect(&boxes_, &QTimer::timeout, [this] { answerOpenBox(); });
        boxes_.start();
    }

    void TearDown() override {
        boxes_.stop();
        ui_.reset();
        QDir::setCurrent(previousFolder_);
        QStandardPaths::setTestModeEnabled(false);
    }

    Game& game() { return ui_->game(); }
    QWidget* widget(const char* path) { return ui_->windows().widget(game().element(path)); }

    // Real time goes on, in steps as short as the desktop's clock would see them.
    void pass(std::int64_t ms) {
        for (std::int64_t left = ms; left > 0; left -= kStep) {
            now_ += std::min(left, kStep);
            ui_->clock().catchUp();
        }
    }

    void click(const char* path) {
        QWidget* w = widget(path);
        ASSERT_NE(w, nullptr) << path;
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(4, 4));
    }
    void selectRow(const char* path, int row) {
        auto* list = qobject_cast<QListWidget*>(widget(path));
        ASSERT_NE(list, nullptr) << path;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    void typeText(const char* path, const QString& text) {
        QWidget* field = widget(path);
        ASSERT_NE(field, nullptr) << path;
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);  // what the field holds goes with the first key
        typeInto(field, text);
    }
    void chooseMenu(const char* path) {
        QAction* action = ui_->windows().action(game().element(path));
        ASSERT_NE(action, nullptr) << path;
        action->trigger();
    }
    void chooseFromRightClick(const char* owner, QPoint at, const char* item) {
        QWidget* w = widget(owner);
        ASSERT_NE(w, nullptr) << owner;
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
        QApplication::sendEvent(w, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << owner;
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String(item)) {
                chosen = action;
            }
        }
        ASSERT_NE(chosen, nullptr) << item;
        chosen->trigger();
        menu->close();
    }

    // The box open now, if it is one of the game's, gets the next answer.
    void answerOpenBox() {
        QWidget* open = QApplication::activeModalWidget();
        if (open == nullptr || answering_.contains(open)) {
            return;  // a box that opens while another is answered is answered in its turn
        }
        answering_.append(open);
        auto next = [this](std::deque<BoxAnswer>& queue, std::int64_t fallback) {
            BoxAnswer answer{fallback, std::nullopt};
            if (queue.empty()) {
                ++unexpectedBoxes_;
            } else {
                answer = std::move(queue.front());
                queue.pop_front();
            }
            return answer;
        };
        if (auto* box = qobject_cast<QMessageBox*>(open)) {
            const std::int64_t held = messageHolds_.empty() ? kReadingMs : next(messageHolds_, 0).holdMs;
            pass(held);
            messages_.push_back(box->text());
            box->button(QMessageBox::Ok)->click();
        } else if (auto* input = qobject_cast<QInputDialog*>(open)) {
            const BoxAnswer answer = next(inputs_, 0);
            pass(answer.holdMs);
            if (answer.text) {
                input->setTextValue(*answer.text);
                input->accept();
            } else {
                input->reject();
            }
        } else if (auto* files = qobject_cast<QFileDialog*>(open)) {
            const BoxAnswer answer = next(files_, 0);
            pass(answer.holdMs);
            if (answer.text) {
                files->selectFile(*answer.text);
                static_cast<QDialog*>(files)->accept();  // as its button does
            } else {
                files->reject();
            }
        }
        answering_.removeAll(open);
    }

    static constexpr std::int64_t kStep = 50;
    static constexpr std::int64_t kReadingMs = 250;

    QTemporaryDir noPictures_;
    QTemporaryDir desktopFolder_;
    QTemporaryDir runnerFolder_;
    QString previousFolder_;
    std::ostringstream record_;
    std::int64_t now_ = 0;
    std::unique_ptr<GameUi> ui_;
    QTimer boxes_;
    std::deque<BoxAnswer> messageHolds_;
    std::deque<BoxAnswer> inputs_;
    std::deque<BoxAnswer> files_;
    QStringList messages_;
    int unexpectedBoxes_ = 0;
    QList<QWidget*> answering_;
};

// The parts of a computer that goes online, as the shop lists them: category button, then model row.
struct Part {
    const char* category;
    int row;
};
constexpr Part kComputer[] = {{"Form2.Label1", 1}, {"Form2.Image2", 4}, {"Form2.Label3", 2}, {"Form2.Label4", 1},
                              {"Form2.Label5", 2}, {"Form2.Label6", 2}, {"Form2.Label7", 3}, {"Form2.Label13", 1},
                              {"Form2.Label14", 1}, {"Form2.Label16", 1}, {"Form2.Label22", 3}, {"Form2.Label9", 1}};

TEST_F(RecordedSession, ReplaysToTheSameSavedGame) {
    typeText("Form28.Edit1", QStringLiteral("Tester"));
    click("Form28.Label9");  // "Начать игру"
    ASSERT_TRUE(game().window("Form1").visible());
    pass(7300);

    // Money from a code, its message held open for a month: the days and the month end go on meanwhile.
    click("Form1.Label58");
    typeText("Form1.Edit1", QStringLiteral("Gold runs deep.."));
    messageHolds_.push_back({31 * 5000 + 1234});
    click("Form1.Button1");
    EXPECT_EQ(game().state.mesiac, 1) << "a month end passed while the message was open";
    EXPECT_GE(game().state.d, 100000);
    pass(2100);

    // A whole computer with a modem, each purchase's message read for a while.
    click("Form1.Image1");
    ASSERT_TRUE(game().window("Form2").visible());
    for (const Part& part : kComputer) {
        click(part.category);
        click("Form2.Label24");
        selectRow("Form2.ListBox1", part.row);
        click("Form2.Label41");
        pass(800);
    }
    click("Form2.Image23");
    ASSERT_TRUE(game().element("Form1.Image3").enabled()) << "the computer goes online";
    pass(4000);

    // A job.
    click("Form1.Label40");
    click("Form7.Label3");
    EXPECT_EQ(game().state.zarplata, 3);
    click("Form7.Label2");
    pass(5500);

    // Online: the dial-up's draws, a few seconds connected, then off and back.
    click("Form1.Label33");
    ASSERT_TRUE(game().window("Form10").visible());
    click("Form10.Label2");
    pass(9000);
    click("Form10.Label2");
    pass(1200);
    click("Form10.Label1");
    pass(3000);

    // The casino: chips, a bet on red and a spin.
    click("Form1.Label22");
    ASSERT_TRUE(game().window("Form30").visible());
    inputs_.push_back({600, QStringLiteral("200")});
    click("Form30.Image4");
    EXPECT_EQ(game().state.fishki, 200);
    click("Form30.Label2");
    inputs_.push_back({200, QStringLiteral("10")});
    chooseFromRightClick("Form30.Image5", QPoint(80, 200), "N5");
    chooseFromRightClick("Form30.Image6", QPoint(136, 136), "N12");
    pass(700);
    click("Form30.Label6");  // from the table to the lobby
    click("Form30.Label6");  // and out, the chips changed back into money
    pass(2600);

    // Saved, after the save dialog stood open for two days.
    ASSERT_TRUE(game().window("Form1").visible());
    ASSERT_TRUE(game().reachable(game().element("Form1.N2")));
    files_.push_back({10400, QDir(desktopFolder_.path()).filePath(QStringLiteral("game"))});
    chooseMenu("Form1.N2");
    const QString desktopSave = QDir(desktopFolder_.path()).filePath(QStringLiteral("game.velmorazorb"));
    ASSERT_TRUE(QFile::exists(desktopSave)) << record_.str();
    EXPECT_EQ(unexpectedBoxes_, 0) << messages_.join(QStringLiteral(" / ")).toStdString();

    // The runner plays the recording in a folder of its own.
    const std::string script = record_.str();
    ASSERT_TRUE(script.starts_with("# Зорбатик 2.0: a session recorded on ")) << script;
    EXPECT_NE(script.find("\nhold 156234\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\nrandom "), std::string::npos) << script;
    EXPECT_NE(script.find("\nfile \"game\"\n"), std::string::npos) << script;
    const QString scriptFile = QDir(runnerFolder_.path()).filePath(QStringLiteral("session.scenario"));
    {
        QFile out(scriptFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(script.data(), static_cast<qint64>(script.size()));
    }
    QProcess runner;
    runner.setWorkingDirectory(runnerFolder_.path());
    runner.start(QStringLiteral(ZORBATIK_BUILD_DIR "/zorbatik-script"), {scriptFile});
    ASSERT_TRUE(runner.waitForFinished(60000));
    const QByteArray transcript = runner.readAllStandardOutput();
    EXPECT_EQ(runner.exitCode(), 0) << transcript.toStdString() << "\n" << script;

    QFile desktop(desktopSave);
    QFile replayed(QDir(runnerFolder_.path()).filePath(QStringLiteral("game.velmorazorb")));
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    ASSERT_TRUE(replayed.open(QIODevice::ReadOnly)) << transcript.toStdString();
    EXPECT_TRUE(desktop.readAll() == replayed.readAll()) << script;
}

}  // namespace
}  // namespace zorb::ui
