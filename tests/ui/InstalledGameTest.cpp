/*
 * Checks where the game finds its data and module folders, and which folder supplies a picture
 * that several could hold. The first test asks findInstalledFolders about a temporary tree before
 * and after the installed folders exist in it. The InstalledData tests fill such a tree with
 * one-byte files and resolve names through picturePath. Both the setting made by
 * setInstalledFolders and the process's current folder outlast a test, so the fixture resets them
 * afterwards.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/Screen.h"
#include "ui/PictureCache.h"

namespace zorb::ui {
namespace {

// Expected and found paths are compared as text, so the path is cleaned of doubled slashes and dot
// segments first.
QString under(const QTemporaryDir& root, const char* relative) {
    return QDir::cleanPath(root.filePath(QString::fromUtf8(relative)));
}

// The parent folders come first because QFile creates only the file; if they can't be made,
// opening fails and the result is false.
bool makeFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

TEST(InstalledFolders, AreFoundFromTheProgramsOwnPlaceElseWhereTheBuildMeantThem) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString program = under(root, "prefix/bin");
    ASSERT_TRUE(QDir().mkpath(program));

    // Nothing installed around the program, as in the build folder.
    InstalledFolders folders = findInstalledFolders(program);
    EXPECT_EQ(folders.data, QStringLiteral(ZORBATIK_DATA_DIR));
    EXPECT_EQ(folders.modules, QStringLiteral(ZORBATIK_MODULES_DIR));

    // Installed under another prefix than the one it was built for.
    const QString data = QDir::cleanPath(QDir(program).filePath(QStringLiteral(ZORBATIK_DATA_FROM_PROGRAM)));
    const QString modules = QDir::cleanPath(QDir(program).filePath(QStringLiteral(ZORBATIK_MODULES_FROM_PROGRAM)));
    // The relative path may climb out of the program folder; this stops the test before it creates
    // a data folder outside the temporary prefix.
    ASSERT_TRUE(data.startsWith(under(root, "prefix/"))) << data.toStdString();
    ASSERT_TRUE(QDir().mkpath(data));
    ASSERT_TRUE(QDir().mkpath(modules));
    folders = findInstalledFolders(program);
    EXPECT_EQ(folders.data, data);
    EXPECT_EQ(folders.modules, modules);
}

// A current folder, a program folder and an installed data folder, each with some of the game's files.
class InstalledData : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* file : {"data/my!.jpg", "data/readme.txt", "data/pictures/bobslei.gif",
                                 "data/Pictures/Buttons/installed.gif", "data/Pictures/Buttons/both.gif",
                                 "current/readme.txt", "program/Pictures/Buttons/both.gif"}) {
            ASSERT_TRUE(makeFile(under(root_, file))) << file;
        }
        ASSERT_TRUE(QDir().mkpath(under(root_, "current")));
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(under(root_, "current")));
    }
    void TearDown() override {
        // The test without a data folder never clears the setting itself, so it depends on this
        // reset.
        setInstalledFolders({});
        // Leaves the temporary tree before root_ is destroyed, since some platforms can't remove a
        // current folder.
        QDir::setCurrent(previous_);
    }

    QString path(const char* relative, PictureBase base) const {
        return picturePath(QString::fromUtf8(relative), base, under(root_, "program"));
    }

    QTemporaryDir root_;
    QString previous_;
};

TEST_F(InstalledData, FilesMissingBesideTheGameComeFromTheDataFolder) {
    setInstalledFolders({.data = under(root_, "data"), .modules = {}});
    struct Case {
        const char* name;
        PictureBase base;
        const char* found;
    };
    // For example, readme.txt is in both current and data, and current wins; nowhere.jpg is in
    // neither, so the answer is its path under current, not an empty string.
    const Case cases[] = {
        {"my!.jpg", PictureBase::CurrentFolder, "data/my!.jpg"},
        {"pictures\\bobslei.gif", PictureBase::CurrentFolder, "data/pictures/bobslei.gif"},
        {"readme.txt", PictureBase::CurrentFolder, "current/readme.txt"},
        {"Pictures/Buttons/installed.gif", PictureBase::ProgramFolder, "data/Pictures/Buttons/installed.gif"},
        {"Pictures/Buttons/both.gif", PictureBase::ProgramFolder, "program/Pictures/Buttons/both.gif"},
        {"Pictures/Buttons/nowhere.gif", PictureBase::ProgramFolder, "program/Pictures/Buttons/nowhere.gif"},
        {"nowhere.jpg", PictureBase::CurrentFolder, "current/nowhere.jpg"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(path(c.name, c.base), under(root_, c.found)) << c.name;
        // A repeated lookup must agree with the first, whether the file was found or not.
        EXPECT_EQ(path(c.name, c.base), under(root_, c.found)) << c.name << ", asked again";
    }
}

TEST_F(InstalledData, WithoutADataFolderOnlyTheGamesOwnFoldersCount) {
    EXPECT_EQ(path("my!.jpg", PictureBase::CurrentFolder), under(root_, "current/my!.jpg"));
    EXPECT_EQ(path("Pictures/Buttons/installed.gif", PictureBase::ProgramFolder),
              under(root_, "program/Pictures/Buttons/installed.gif"));
}

}  // namespace
}  // namespace zorb::ui
