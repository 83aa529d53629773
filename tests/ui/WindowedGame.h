#pragma once

// A whole game in its windows under Qt's offscreen platform, and the player's hand on them.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "core/Game.h"
#include "engine/RecordingDialogs.h"
#include "ui/GameUi.h"

namespace zorb::ui {

// Types as the keyboard does, letter by letter (QTest's own typing knows only Latin letters).
inline void typeInto(QWidget* field, const QString& text) {
    ASSERT_NE(field, nullptr);
    for (QChar letter : text) {
        QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
}

// Moves the pointer over a point of a widget, through its window as the window system would. (Moving
// the cursor itself could find a hidden window there on a screen without a window manager.)
inline void moveOver(QWidget* widget, QPoint at) {
    ASSERT_NE(widget, nullptr);
    QWidget* top = widget->window();
    QTest::mouseMove(top->windowHandle(), widget->mapTo(top, at));
}

// A game started in its windows, with the button pictures looked for in an empty folder: every picture
// button is drawn without its picture.
class WindowedGame : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(noPictures_.isValid());
        ui_.onQuit = [this] { ++quits_; };
        ui_.start();
    }

    Game& game() { return ui_.game(); }
    QWidget* window(const char* name) { return ui_.windows().windowWidget(game().window(name)); }
    QWidget* widget(const char* path) { return ui_.windows().widget(game().element(path)); }
    template <class W>
    W* widget(const char* path) {
        auto* found = qobject_cast<W*>(widget(path));
        EXPECT_NE(found, nullptr) << path;
        return found;
    }

    void typeName(const QString& name) { typeInto(widget<QLineEdit>("Form28.Edit1"), name); }
    void startPlaying(const QString& name) {
        typeName(name);
        QTest::mouseClick(widget("Form28.Label9"), Qt::LeftButton);
        ASSERT_TRUE(game().window("Form1").visible());
    }
    // A corner of a picture, away from its caption.
    static QPoint corner() { return {6, 6}; }
    // The picture a picture button shows now, and the two it switches between.
    std::string shown(const char* path) { return game().element(path).picture(); }
    const PictureButton& button(const char* path) {
        const Element& image = game().element(path);
        return *image.window().pictureButtonOf(image);
    }

    QTemporaryDir noPictures_;
    RecordingDialogs dialogs_;
    GameUi ui_{&dialogs_, noPictures_.path()};
    int quits_ = 0;
};

}  // namespace zorb::ui
