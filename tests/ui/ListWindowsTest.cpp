#include <gtest/gtest.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>

#include "WindowedGame.h"

namespace zorb::ui {
namespace {

// The row of a list box widget at `row`, for a click.
QPoint rowCentre(QListWidget* list, int row) {
    return list->visualItemRect(list->item(row)).center();
}

// The shop's lists: a brand opens the model list and its price column row for row, a click on a model
// chooses it in both, and its level shows as the list's tooltip, not in the hint window.
TEST_F(WindowedGame, ShopListsAChosenModelWithItsPriceAndLevel) {
    startPlaying(QStringLiteral("Покупатель"));
    QTest::mouseClick(widget("Form1.Label31"), Qt::LeftButton);  // "Компьютер"
    ASSERT_TRUE(window("Form2")->isVisible());
    QTest::mouseClick(widget("Form2.Label2"), Qt::LeftButton);  // "Процессор"
    QTest::mouseClick(widget("Form2.Label24"), Qt::LeftButton);  // "Intel Pentium"

    auto* models = widget<QListWidget>("Form2.ListBox1");
    auto* prices = widget<QListWidget>("Form2.ListBox2");
    ASSERT_TRUE(models != nullptr && prices != nullptr);
    ASSERT_TRUE(models->isVisible());
    ASSERT_EQ(models->count(), 12);
    EXPECT_EQ(models->item(11)->text(), QStringLiteral("Intel Pentium 3200MZ"));
    EXPECT_EQ(prices->item(11)->text(), QStringLiteral("180"));
    EXPECT_EQ(models->visualItemRect(models->item(1)).top() - models->visualItemRect(models->item(0)).top(), 13)
        << "the game's list rows are 13 pixels high";
    EXPECT_TRUE(models->toolTip().isEmpty());

    QTest::mouseClick(models->viewport(), Qt::LeftButton, {}, rowCentre(models, 4));
    EXPECT_EQ(game().element("Form2.ListBox1").itemIndex(), 4);
    EXPECT_EQ(prices->currentRow(), 4);
    EXPECT_EQ(models->toolTip(), QStringLiteral("Второго уровня"));
    game().writeHint("Подсказка");
    moveOver(models->viewport(), rowCentre(models, 4));
    EXPECT_EQ(game().element("Form22.Memo1").text(), "Подсказка") << "the shop writes nothing into the hint window";

    QTest::mouseClick(widget("Form2.Label41"), Qt::LeftButton);  // "Купить"
    EXPECT_EQ(dialogs_.messages.back(), "Вы удачно купили процессор Intel Pentium 800MZ");
    EXPECT_EQ(game().state.proces1, 2);

    QTest::mouseClick(widget("Form2.Label39"), Qt::LeftButton);  // "Закрыть меню"
    EXPECT_FALSE(models->isVisible());
    EXPECT_EQ(models->count(), 0);
    EXPECT_TRUE(models->toolTip().isEmpty());
}

// The installation's texts are read-only boxes of two lines; "Установить" stands beside the chosen row.
TEST_F(WindowedGame, InstallationShowsTheChosenProgramsTextsBesideItsRow) {
    startPlaying(QStringLiteral("Установщик"));
    game().window("Form1").hide();
    game().window("Form6").show();
    auto* languages = widget<QListWidget>("Form6.ListBox2");
    ASSERT_NE(languages, nullptr);
    QTest::mouseClick(languages->viewport(), Qt::LeftButton, {}, rowCentre(languages, 2));  // "Assembler"

    auto* requirements = widget<QPlainTextEdit>("Form6.RichEdit1");
    ASSERT_NE(requirements, nullptr);
    EXPECT_TRUE(requirements->isReadOnly());
    EXPECT_EQ(requirements->document()->blockCount(), 2);
    EXPECT_TRUE(requirements->toPlainText().endsWith(QStringLiteral("винчестер 1-го уровня, Windows 98")));
    EXPECT_EQ(widget<QPlainTextEdit>("Form6.RichEdit2")->toPlainText(), QStringLiteral("Опыт: +30"));

    QWidget* install = widget("Form6.Panel1");
    ASSERT_TRUE(install->isVisible());
    const QRect row = languages->visualItemRect(languages->item(2));
    EXPECT_EQ(install->mapTo(window("Form6"), QPoint(0, 0)).y(),
              languages->mapTo(window("Form6"), QPoint(0, 0)).y() + 13 * 2);
    EXPECT_GE(install->geometry().left(), languages->geometry().right()) << "beside the list, not over it";
    EXPECT_LT(row.height(), 14);

    QTest::mouseClick(install, Qt::LeftButton);
    EXPECT_EQ(dialogs_.messages.back(),
              "Вы не можете установить эту программу - для начала выполните нужные для этого условия");
}

}  // namespace
}  // namespace zorb::ui
