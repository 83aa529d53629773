// What the browser tests look for in the internet screen's browser once the web engine is asked for.
#pragma once

#include <QByteArrayView>
#include <QMetaObject>
#include <QWidget>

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

// The engine can take a while to start on a busy machine; the waits end as soon as the page is there.
constexpr int kPatienceMs = 60000;

}  // namespace zorb::ui
