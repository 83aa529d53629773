// The start of every window-layer test program: Qt first, on the offscreen platform unless told otherwise.

#include <QApplication>

#include <gtest/gtest.h>

#include "ui/GameUi.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // never a window on the developer's screen
    }
    QApplication app(argc, argv);
    zorb::ui::configureApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
