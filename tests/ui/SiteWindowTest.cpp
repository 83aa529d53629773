#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "WindowedGame.h"

namespace zorb::ui {
namespace {

class SiteWindow : public WindowedGame {
protected:
    // The site screen opened by its main-screen button, with the creation panel shown.
    void openCreationPanel() {
        startPlaying(QStringLiteral("Вебмастер"));
        for (const char* path : {"Form1.Image14", "Form1.Label55"}) {
            game().element(path).enable();  // as the founding of a company does
        }
        QTest::mouseClick(widget("Form1.Label55"), Qt::LeftButton);  // "Сайт"
        ASSERT_TRUE(window("Form27")->isVisible());
        QTest::mouseClick(widget("Form27.Label6"), Qt::LeftButton);  // "Разработать сайт"
        ASSERT_TRUE(widget("Form27.Panel1")->isVisible());
    }

    // Chooses a row from the list that drops down, as the pointer does.
    static void chooseRow(QComboBox* combo, int row) {
        ASSERT_NE(combo, nullptr);
        combo->showPopup();
        QAbstractItemView* rows = combo->view();
        ASSERT_TRUE(rows->isVisible());
        const QPoint at = rows->visualRect(rows->model()->index(row, 0)).center();
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, at);
    }
};

// A row chosen in the real list reaches the game, which fills the price panel for a paid service; "DEL"
// shows the list's prompt again.
TEST_F(SiteWindow, ARowChosenInTheListReachesTheGameAndDelShowsThePromptAgain) {
    openCreationPanel();
    auto* free = widget<QComboBox>("Form27.ComboBox1");
    auto* paid = widget<QComboBox>("Form27.ComboBox2");
    ASSERT_TRUE(free != nullptr && paid != nullptr);
    EXPECT_EQ(free->currentText(), QStringLiteral("Бесплатный хостинг"));
    EXPECT_EQ(paid->currentText(), QStringLiteral("Платный хостинг"));
    ASSERT_EQ(paid->count(), 3);

    chooseRow(paid, 1);
    const Element& paidList = game().element("Form27.ComboBox2");
    EXPECT_EQ(paidList.text(), "EuroHoster");
    EXPECT_EQ(paidList.itemIndex(), 1);
    EXPECT_EQ(game().element("Form27.Label8").text(), "Стоимость: 20$");
    EXPECT_EQ(paid->currentText(), QStringLiteral("EuroHoster"));

    chooseRow(free, 0);
    EXPECT_EQ(game().element("Form27.ComboBox1").text(), "Narod");

    QTest::mouseClick(widget<QPushButton>("Form27.Button3"), Qt::LeftButton);
    EXPECT_EQ(paidList.text(), "Платный хостинг");
    EXPECT_EQ(paid->currentText(), QStringLiteral("Платный хостинг"));
    QTest::mouseClick(widget<QPushButton>("Form27.Button2"), Qt::LeftButton);
    EXPECT_EQ(free->currentText(), QStringLiteral("Бесплатный хостинг"));

    // Both chosen: the refusal puts both prompts back on screen.
    chooseRow(free, 1);
    chooseRow(paid, 2);
    QTest::mouseClick(widget<QPushButton>("Form27.Button1"), Qt::LeftButton);  // "OK"
    EXPECT_EQ(dialogs_.messages.back(), "Вы не ввели адрес сайта");
    typeInto(widget<QLineEdit>("Form27.Edit1"), QStringLiteral("www.zorbatik-igra.example"));
    QTest::mouseClick(widget<QPushButton>("Form27.Button1"), Qt::LeftButton);
    EXPECT_EQ(dialogs_.messages.back(), "Вы выбрали сразу два хостера. Вам нужно выбрать одного");
    EXPECT_EQ(free->currentText(), QStringLiteral("Бесплатный хостинг"));
    EXPECT_EQ(paid->currentText(), QStringLiteral("Платный хостинг"));
}

// What the player types into a list's field is what the game sees: the field completes nothing on its own
// and the Enter key adds no row of its own to the list.
TEST_F(SiteWindow, TypingIntoAListShowsExactlyWhatTheGameHas) {
    openCreationPanel();
    auto* free = widget<QComboBox>("Form27.ComboBox1");
    ASSERT_NE(free, nullptr);
    QLineEdit* field = free->lineEdit();
    ASSERT_NE(field, nullptr);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    typeInto(field, QStringLiteral("N"));
    EXPECT_EQ(game().element("Form27.ComboBox1").text(), "N");
    EXPECT_EQ(free->currentText(), QStringLiteral("N"));

    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(free->count(), 2);
    EXPECT_EQ(game().element("Form27.ComboBox1").items().size(), 2U);
    EXPECT_EQ(free->currentText(), QString::fromStdString(game().element("Form27.ComboBox1").text()));
}

}  // namespace
}  // namespace zorb::ui
