// The installed game's browser: its module stands in the installed folder of modules, not beside the program.
// A process of its own, since the module is loaded once for the whole program.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "core/World.h"
#include "engine/RecordingDialogs.h"
#include "EngineView.h"
#include "ui/GameUi.h"
#include "ui/PictureCache.h"

namespace zorb::ui {
namespace {

TEST(InstalledBrowser, TheModuleIsFoundInTheInstalledFolderOfModules) {
    // A prefix with the program's folder and the module where the installed game has it.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const QString program = prefix.filePath(QStringLiteral("bin"));
    const QString modules = QDir(program).filePath(QStringLiteral(ZORBATIK_MODULES_FROM_PROGRAM));
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(modules));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZORBATIK_BUILD_DIR "/libzorbatik_browser.so"),
                            QDir(modules).filePath(QStringLiteral("libzorbatik_browser.so"))));
    setInstalledFolders(findInstalledFolders(program));

    RecordingDialogs dialogs;
    GameUi ui(&dialogs, program);
    ui.start();
    QWidget* frame = showMakersSite(ui, true);
    ASSERT_NE(frame, nullptr);

    // The engine's view comes, rather than the page saying the browser is unavailable.
    QLabel* unavailable = nullptr;
    QWidget* view = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            unavailable = frame->findChild<QLabel*>(QStringLiteral("unavailable"));
            view = engineView(frame);
            return view != nullptr || (unavailable != nullptr && unavailable->isVisible());
        },
        kPatienceMs));
    EXPECT_NE(view, nullptr) << (unavailable != nullptr ? unavailable->text().toStdString() : std::string());
    setInstalledFolders({});
}

}  // namespace
}  // namespace zorb::ui
