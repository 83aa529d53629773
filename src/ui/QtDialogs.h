#pragma once

#include <functional>
#include <memory>

#include <QObject>
#include <QString>

#include "engine/Platform.h"

class QPlainTextEdit;

namespace zorb::ui {

// The game's dialogs as real modal Qt dialogs. Each waits in a nested event loop, so the game's timers go
// on firing while it is open, and a timer may show a dialog of its own over it.
class QtDialogs : public Dialogs {
public:
    QtDialogs();
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    void message(const std::string& text) override;
    std::optional<std::string> openFileName() override;
    std::optional<std::string> saveFileName() override;
    // Hands the document to the desktop's viewer; where the desktop cannot open it, the game shows it in
    // a window of its own.
    void openDocument(const std::string& name) override;

    // Runs just before a dialog starts waiting: the clock re-arms here, since a timer's own handler may be
    // the one that opened the dialog.
    std::function<void()> beforeWaiting;
    // The program that opens a document in the desktop's viewer, given the document's path.
    QString opener = QStringLiteral("xdg-open");

protected:
    std::optional<std::string> askInput(const std::string& title, const std::string& prompt,
                                        const std::string& preset, Echo echo) override;

private:
    void waiting() const;
    void showDocument(const QString& file);
    void notice(const std::string& text);

    QObject openers_;  // the running openers, which go with the dialogs
    std::unique_ptr<QPlainTextEdit> document_;
};

}  // namespace zorb::ui
