/*
 * Checks how a document's bytes become text and how the document then reaches the player. A table
 * feeds documentText UTF-8 and Windows-1251 bytes. The Guide fixture writes a small guide to a
 * folder of its own and has QtDialogs open it, with commands such as `true` and `false` in place
 * of the desktop's opener, so that each outcome can be forced. The answer may come after
 * openDocument has returned, so the tests run the event loop and look for it among the
 * application's top-level windows. TearDown closes those, so that none is taken for the next
 * test's.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <string>
#include <vector>

#include "ui/DocumentText.h"
#include "ui/PictureCache.h"
#include "ui/QtDialogs.h"

namespace zorb::ui {
namespace {

TEST(DocumentText, ReadsUtf8AndFallsBackToTheWindowsCyrillicCodePage) {
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
    };
    // The fallback can be told from the bytes: in UTF-8, CF opens a two-byte character and needs
    // 80 to BF next, but the Windows-1251 text goes on with F0, so it is not valid UTF-8. Plain
    // Latin reads the same either way, and the byte order mark must not show up in the text.
    const Case cases[] = {
        {"plain Latin", "readme.txt", QStringLiteral("readme.txt")},
        {"UTF-8", QStringLiteral("Привет, Ёжик!").toUtf8(), QStringLiteral("Привет, Ёжик!")},
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + QStringLiteral("Текст").toUtf8(), QStringLiteral("Текст")},
        {"Windows-1251 letters", "\xCF\xF0\xE8\xE2\xE5\xF2, \xDF \xFF", QStringLiteral("Привет, Я я")},
        {"Windows-1251 signs", "\xA8\xB8 \xB9 5 \x96 \x85 \xAB\xBB", QStringLiteral("Ёё № 5 – … «»")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(documentText(c.bytes), c.text) << c.what;
    }
}

// A folder with a guide in the Windows Cyrillic code page, as the original game shipped it.
class Guide : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        // Closed, and so flushed to disk, when it goes out of scope at the end of SetUp, before a
        // test opens the guide.
        QFile file(folder_.filePath(QStringLiteral("readme.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("\xC7\xCE\xD0\xC1\xC0\xD2\xC8\xCA v2.0\r\n\xCF\xF0\xE8\xE2\xE5\xF2!\r\n");
    }
    void TearDown() override {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            window->close();
        }
    }

    std::string path() const { return folder_.filePath(QStringLiteral("readme.txt")).toStdString(); }
    static const QString& text() {
        static const QString guide = QStringLiteral("ЗОРБАТИК v2.0\nПривет!\n");
        return guide;
    }

    // The game's own windows for documents that are on screen.
    static std::vector<QPlainTextEdit*> shown() {
        std::vector<QPlainTextEdit*> windows;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // The visibility check matters: a closed document window is hidden but lives on to be
            // shown again, and must not count as on screen.
            if (auto* document = qobject_cast<QPlainTextEdit*>(window); document != nullptr && document->isVisible()) {
                windows.push_back(document);
            }
        }
        return windows;
    }

    QTemporaryDir folder_;
    QtDialogs dialogs_;
};

// Where no program opens the file, the opener fails or cannot even start: the game shows the guide itself.
TEST_F(Guide, TheGameShowsTheGuideWhenTheDesktopCannotOpenIt) {
    for (const char* opener : {"false", "zorbatik-no-such-opener"}) {
        SCOPED_TRACE(opener);
        dialogs_.opener = QString::fromLatin1(opener);
        dialogs_.openDocument(path());
        ASSERT_TRUE(QTest::qWaitFor([] { return !shown().empty(); }, 5000));
        QPlainTextEdit* document = shown().front();
        EXPECT_EQ(document->toPlainText(), text()) << "lines end as on this desktop";
        EXPECT_TRUE(document->isReadOnly());
        EXPECT_TRUE(document->windowTitle().endsWith(QStringLiteral("readme.txt")));
        EXPECT_TRUE(document->isWindow());

        // Asked again, the same window comes back.
        document->close();
        ASSERT_TRUE(shown().empty());
        dialogs_.openDocument(path());
        ASSERT_TRUE(QTest::qWaitFor([] { return !shown().empty(); }, 5000));
        // Compares pointers, so it holds only if the very same window is back and no second one
        // has opened beside it.
        EXPECT_EQ(shown(), std::vector<QPlainTextEdit*>{document});
        document->close();
    }
}

TEST_F(Guide, AViewerThatOpensTheFileLeavesTheGameWindowless) {
    dialogs_.opener = QStringLiteral("true");
    dialogs_.openDocument(path());
    // To prove that nothing comes, the wait has to run its full second; the test cannot pass
    // faster.
    EXPECT_FALSE(QTest::qWaitFor([] { return !shown().empty(); }, 1000));
}

// The desktop's word on a missing guide: a notice the game does not wait for.
TEST_F(Guide, AMissingFileIsReported) {
    dialogs_.opener = QStringLiteral("false");
    dialogs_.openDocument("no-such-guide.txt");
    QMessageBox* notice = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(top); box != nullptr && box->isVisible()) {
                    notice = box;
                }
            }
            return notice != nullptr;
        },
        1000));
    EXPECT_EQ(notice->text(), QStringLiteral("Файл no-such-guide.txt не найден"));
    // A modal box would block the game until it was answered; this one must leave no modal widget
    // active.
    EXPECT_FALSE(notice->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    notice->close();
    EXPECT_TRUE(shown().empty());
}

// Started from a folder without the guide, the installed game opens the one in its data folder.
TEST_F(Guide, TheInstalledGuideIsOpenedFromAnyFolder) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    setInstalledFolders({.data = folder_.path(), .modules = {}});
    dialogs_.opener = QStringLiteral("false");
    dialogs_.openDocument("readme.txt");
    // The result is kept and asserted only after the installed folders and the current folder are
    // put back. Both outlast the test, and a failed ASSERT here would leave later tests in a
    // temporary folder that is about to be deleted.
    const bool opened = QTest::qWaitFor([] { return !shown().empty(); }, 5000);
    setInstalledFolders({});
    QDir::setCurrent(previous);
    ASSERT_TRUE(opened);
    EXPECT_EQ(shown().front()->toPlainText(), text());
}

}  // namespace
}  // namespace zorb::ui
