// The boxes, file dialogs and menus that Qt makes for the game speak Russian, as the game does: none of Qt's
// English texts stays on one of their buttons, labels, headers, rows or menu items.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WindowedGame.h"
#include "ui/GameUi.h"
#include "ui/QtDialogs.h"

namespace zorb::ui {
namespace {

// Qt's own English texts in the boxes, file dialogs and menus the game shows, bare (see `bare`). "OK" is not
// among them: the game's own buttons say it.
// clang-format off
const QStringList kEnglish = {
    "Cancel", "Open", "Save", "Close", "Yes", "No", "Apply", "Discard", "Help", "Abort", "Retry", "Ignore",
    "Look in", "File name", "Files of type", "Name", "Size", "Type", "Date Modified", "Detail View", "List View",
    "Back", "Forward", "Parent Directory", "Create New Folder", "New Folder", "Computer", "My Computer",
    "Rename", "Delete", "Show hidden files", "Folder", "File Folder", "Drive", "File", "Unknown", "Shortcut",
    "Recent Places", "Undo", "Redo", "Cut", "Copy", "Paste", "Select All", "Copy Link Location",
    "Enter a value",
};
// clang-format on
// Units of Qt's English file sizes, inside a longer text.
const QRegularExpression kEnglishUnits(QStringLiteral("\\b(bytes|KiB|MiB|GiB|KB|MB|GB)\\b"));

// A text as it reads on screen: without its shortcut letter's mark, the key after a tab, a closing colon or
// dots.
QString bare(QString text) {
    text = text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).trimmed();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.')) ||
           text.endsWith(QChar(0x2026))) {
        text.chop(1);
    }
    return text.trimmed();
}

void addAction(const QAction* action, QStringList& texts) {
    texts << action->text() << action->toolTip();
    if (action->menu() != nullptr) {
        for (const QAction* inner : action->menu()->actions()) {
            addAction(inner, texts);
        }
    }
}

// What an item view shows: its headers and the rows under its root.
void addRows(const QAbstractItemView& view, QStringList& texts) {
    const QAbstractItemModel* model = view.model();
    if (model == nullptr) {
        return;
    }
    const QModelIndex root = view.rootIndex();
    for (int column = 0; column < model->columnCount(root); ++column) {
        texts << model->headerData(column, Qt::Horizontal).toString();
        for (int row = 0; row < model->rowCount(root); ++row) {
            texts << model->index(row, column, root).data().toString();
        }
    }
}

// Every text a window shows, or holds ready in its menus and in the actions it owns.
QStringList textsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* widget : widgets) {
        if (!widget->isVisible() && widget != window) {
            continue;
        }
        texts << widget->toolTip();
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            texts << field->text() << field->placeholderText();
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int i = 0; i < combo->count(); ++i) {
                texts << combo->itemText(i);
            }
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
            addRows(*view, texts);
        }
        for (const QAction* action : widget->actions()) {
            addAction(action, texts);
        }
    }
    for (const QAction* action : window->findChildren<QAction*>()) {
        addAction(action, texts);
    }
    return texts;
}

// The menu that a right click on an edit field opens.
QStringList contextMenuOf(QLineEdit& field) {
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        addAction(action, texts);
    }
    return texts;
}
QStringList contextMenuOf(QPlainTextEdit& field) {
    std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        addAction(action, texts);
    }
    return texts;
}

// The texts of Qt's English among `texts`, for the failure's message.
QString english(const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        const QString shown = bare(text);
        if (kEnglish.contains(shown, Qt::CaseInsensitive) || shown.contains(kEnglishUnits)) {
            found << QLatin1Char('"') + text + QLatin1Char('"');
        }
    }
    return found.join(QStringLiteral(", "));
}

// What a box or menu shows has texts, and none of them is Qt's English.
void expectRussian(const QStringList& texts, const std::string& what) {
    EXPECT_FALSE(texts.isEmpty()) << what;
    EXPECT_EQ(english(texts).toStdString(), "")
        << what << ": " << texts.join(QStringLiteral(" | ")).toStdString();
}

// Opens the game's boxes through its real dialogs and, while each is open, reads it with `read` once `ready`
// says it is whole, then cancels it.
class QtBoxes : public ::testing::Test {
protected:
    // The folder of saved games is shared with the other tests, which may run meanwhile: this one adds a
    // folder and a saved game of its own, named after the test's process, and takes only them away.
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        const QString saves = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/zorbatik/saves/");
        const QString mark = QString::number(QCoreApplication::applicationPid());
        folderName_ = QStringLiteral("Старые ") + mark;
        gameName_ = QStringLiteral("Вася ") + mark + QStringLiteral(".velmorazorb");
        folder_ = saves + folderName_;
        game_ = saves + gameName_;
        ASSERT_TRUE(QDir().mkpath(folder_));
        QFile game(game_);
        ASSERT_TRUE(game.open(QIODevice::WriteOnly));
        game.write(QByteArray(15600, 'x'));
        // Qt's file dialog keeps the widths of its columns from one time to the next: each test starts
        // afresh.
        QSettings(QSettings::UserScope, QStringLiteral("QtProject")).remove(QStringLiteral("FileDialog"));
    }
    void TearDown() override {
        QDir(folder_).removeRecursively();
        QFile::remove(game_);
        QStandardPaths::setTestModeEnabled(false);
    }

    template <class Box>
    void whileOpen(const std::function<void()>& open, const std::function<bool(Box&)>& ready,
                   const std::function<void(Box&)>& read) {
        bool seen = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
            if (box == nullptr || seen || !ready(*box)) {
                return;
            }
            seen = true;
            read(*box);
            box->reject();
        });
        watch.start(5);
        QTimer::singleShot(5000, &watch, [&] {
            if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                box != nullptr && !seen) {
                box->reject();
            }
        });
        open();
        EXPECT_TRUE(seen) << "the box was never whole";
    }

    QString folderName_, gameName_, folder_, game_;
    QtDialogs dialogs_;
};

TEST_F(QtBoxes, MessageAndInputBoxesSpeakRussian) {
    whileOpen<QMessageBox>([&] { dialogs_.message("Недостаточно денег"); }, [](QMessageBox&) { return true; },
                           [](QMessageBox& box) { expectRussian(textsOf(&box), "message box"); });
    whileOpen<QInputDialog>([&] { (void)dialogs_.input("Введите логин", "Введите логин", "Вася"); },
                            [](QInputDialog&) { return true; },
                            [](QInputDialog& box) {
                                expectRussian(textsOf(&box), "input box");
                                auto* field = box.findChild<QLineEdit*>();
                                ASSERT_NE(field, nullptr);
                                expectRussian(contextMenuOf(*field), "input box's field menu");
                            });
}

// The list is read once the folder's rows are in and the columns have been fitted to them.
TEST_F(QtBoxes, FileDialogsSpeakRussianAndTheirColumnsHoldTheirTexts) {
    // A row of the file list by its name: its size, type and date; empty while it has not come in.
    const auto row = [](QFileDialog& dialog, const QString& name) {
        std::vector<std::string> cells;
        auto* files = dialog.findChild<QTreeView*>();
        if (files == nullptr || !files->isVisible()) {
            return cells;
        }
        const QModelIndex root = files->rootIndex();
        const QAbstractItemModel& model = *files->model();
        for (int r = 0; r < model.rowCount(root); ++r) {
            if (model.index(r, 0, root).data().toString() == name) {
                for (int column = 1; column < model.columnCount(root); ++column) {
                    cells.push_back(model.index(r, column, root).data().toString().toStdString());
                }
            }
        }
        return cells;
    };
    const auto filled = [&](QFileDialog& dialog) {
        const std::vector<std::string> game = row(dialog, gameName_);
        return !row(dialog, folderName_).empty() && game.size() == 3 && !game[1].empty();
    };
    const auto read = [&](QFileDialog& dialog) {
        const std::string mode =
            dialog.acceptMode() == QFileDialog::AcceptOpen ? "open dialog" : "save dialog";
        SCOPED_TRACE(mode);
        expectRussian(textsOf(&dialog), mode);
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        expectRussian(contextMenuOf(*name), mode + "'s file name menu");

        auto* files = dialog.findChild<QTreeView*>();
        QHeaderView* header = files->header();
        const QAbstractItemView& rows = *files;
        const auto wanted = [&](int column) {
            return std::max(rows.sizeHintForColumn(column), header->sectionSizeHint(column));
        };
        const auto fitted = [&] {
            for (int column = 1; column < header->count(); ++column) {
                if (header->sectionSize(column) < wanted(column)) {
                    return false;
                }
            }
            return header->length() <= files->viewport()->width();
        };
        EXPECT_TRUE(QTest::qWaitFor(fitted, 1000));  // the columns are fitted once the rows are in
        for (int column = 1; column < header->count(); ++column) {
            EXPECT_GE(header->sectionSize(column), rows.sizeHintForColumn(column)) << "column " << column;
            EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << "column " << column;
        }
        EXPECT_LE(header->length(), files->viewport()->width()) << "every column is in sight";

        // The folder and the saved game, each said the game's way.
        const std::vector<std::string> folder = row(dialog, folderName_);
        ASSERT_EQ(folder.size(), 3u);
        EXPECT_EQ(folder[0], "");
        EXPECT_EQ(folder[1], "Папка");
        const std::vector<std::string> saved = row(dialog, gameName_);
        ASSERT_EQ(saved.size(), 3u);
        EXPECT_EQ(saved[0], "15,23 КБ");
        EXPECT_EQ(saved[1], "Сохранённая игра");
        EXPECT_TRUE(QString::fromStdString(saved[2]).contains(
            QRegularExpression("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d$")))
            << saved[2];
    };
    whileOpen<QFileDialog>([&] { EXPECT_EQ(dialogs_.openFileName(), std::nullopt); }, filled, read);
    whileOpen<QFileDialog>([&] { EXPECT_EQ(dialogs_.saveFileName(), std::nullopt); }, filled, read);
}

// The game's own edit fields are Qt's, with Qt's menus; so is the window it shows a document in.
TEST_F(WindowedGame, TheMenusOfEditFieldsAndOfTheDocumentWindowSpeakRussian) {
    auto* name = widget<QLineEdit>("Form28.Edit1");
    ASSERT_NE(name, nullptr);
    typeName(QStringLiteral("Вася"));
    expectRussian(contextMenuOf(*name), "an edit field's menu");

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile guide(folder.filePath(QStringLiteral("readme.txt")));
    ASSERT_TRUE(guide.open(QIODevice::WriteOnly));
    guide.write("Зорбатик");
    guide.close();
    QtDialogs dialogs;
    dialogs.opener = QStringLiteral("false");
    dialogs.openDocument(guide.fileName().toStdString());
    QPlainTextEdit* document = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (QWidget* window : QApplication::topLevelWidgets()) {
                if (auto* shown = qobject_cast<QPlainTextEdit*>(window);
                    shown != nullptr && shown->isVisible()) {
                    document = shown;
                }
            }
            return document != nullptr;
        },
        5000));
    document->selectAll();
    expectRussian(textsOf(document), "the document window");
    expectRussian(contextMenuOf(*document), "the document window's menu");
    document->close();
}

// Without Qt's catalogues the game still starts, its dialogs in English.
TEST(QtTranslations, AMissingOrBrokenCatalogueIsPassedOver) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    EXPECT_EQ(translateQt(folder.path()), 0) << "no catalogue there";

    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a catalogue", "Зорбатик v2.0"},
        // The catalogues' mark, then a block longer than what follows.
        {"cut short", QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd"
                                          "4200001000"
                                          "0102")},
    };
    for (const Case& c : cases) {
        for (const char* catalogue : {"qtbase_ru.qm", "qtwebengine_ru.qm"}) {
            QFile file(folder.filePath(QString::fromLatin1(catalogue)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(c.bytes);
        }
        EXPECT_EQ(translateQt(folder.path()), 0) << c.what;
    }
}

}  // namespace
}  // namespace zorb::ui
