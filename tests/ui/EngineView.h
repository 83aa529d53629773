// What the browser tests look for in the internet screen's browser once the web engine is asked for.
#pragma once

#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QString>
#include <QTest>
#include <QWidget>

#include <string>

#include "core/Game.h"
#include "core/World.h"
#include "ui/GameUi.h"
#include "ui/WindowLayer.h"

namespace zorb::ui {

// The engine's view inside the browser's place; null until the engine has started.
inline QWidget* engineView(QWidget* frame) {
    for (QWidget* inner : frame->findChildren<QWidget*>()) {
        if (QByteArrayView(inner->metaObject()->className()) == "QWebEngineView") {
            return inner;
        }
    }
    return nullptr;
}

// The started game's internet screen shown with the maker's site asked for (offline, or as the player left
// it); the browser's place in the window, or null.
inline QWidget* showMakersSite(GameUi& ui, bool offline) {
    Game& game = ui.game();
    if (offline) {
        game.browser().setOffline(true);
    }
    game.browser().navigate(std::string(world::kMakerSite));
    game.window("Form10").show();
    return ui.windows().widget(game.element("Form10.WebBrowser1"));
}

// The engine can take a while to start on a busy machine; the waits end as soon as the page is there.
constexpr int kPatienceMs = 60000;

// The text of the page in the engine's view as the player would select it all (Ctrl+A), once it holds `part`:
// a page that is still coming holds the last one's text for a while. What it last held if it never does.
inline QString pageTextWith(QWidget* view, const QString& part) {
    QWidget* keys = view->focusProxy() != nullptr ? view->focusProxy() : view;
    view->setFocus();
    QString text;
    // The engine takes its time over a selection: one at a time.
    for (QDeadlineTimer patience(kPatienceMs); !text.contains(part) && !patience.hasExpired();) {
        QTest::keyClick(keys, Qt::Key_A, Qt::ControlModifier);
        QTest::qWait(100);
        text = view->property("selectedText").toString();
    }
    return text;
}

}  // namespace zorb::ui
