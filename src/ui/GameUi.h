#pragma once

#include <functional>
#include <memory>
#include <ostream>

#include <QObject>
#include <QString>

#include "core/Game.h"
#include "engine/Platform.h"
#include "ui/GameClock.h"
#include "ui/WindowLayer.h"

namespace zorb {
class SessionRecording;
}

namespace zorb::ui {

class QtDialogs;

// The program-wide settings the game's windows were made for: its name, style and font, and Qt's own texts in
// Russian. Call it right after the application object is made.
void configureApplication();
// Installs Qt's own texts in Russian from the catalogues in `folder`. A catalogue missing there or unreadable is
// passed over, and the texts it holds stay in English; the game plays the same. Returns how many it installed.
int translateQt(const QString& folder);

// The whole windowed game: the game itself, its clock on real time, its windows and its dialogs.
// Game time starts when this is made.
class GameUi {
public:
    // `dialogs` replaces the real Qt dialogs (a test answers them itself); `programFolder` is where the
    // button pictures are looked for (the program's folder when empty). With `record`, the whole session
    // is written there as a scenario script as it is played.
    explicit GameUi(Dialogs* dialogs = nullptr, QString programFolder = {}, std::ostream* record = nullptr);
    ~GameUi();
    GameUi(const GameUi&) = delete;
    GameUi& operator=(const GameUi&) = delete;

    Game& game() { return game_; }
    WindowLayer& windows() { return layer_; }
    GameClock& clock() { return clock_; }

    // The splash, painted while every window is made, then the pre-game settings window.
    void start();

    // Takes the pace from the desktop's settings file and keeps every change of it there (the program does, at
    // start). Until then the game runs at its own speed with the autosave off, and writes no settings: a test
    // leaves the player's files alone.
    void usePlayerSettings(const QString& file = paceSettingsFile());
    // Writes the game into the autosave's file; a failure is one line on standard error, and play goes on.
    // False when nothing was written.
    bool autosave();
    // Where the autosave goes; the saves folder's "Автосохранение.velmorazorb" unless set.
    QString autosaveFile;

    // What happens once the game has ended and its windows are closed: leaving the event loop.
    std::function<void()> onQuit;

private:
    std::unique_ptr<QtDialogs> ownDialogs_;
    LinearRandom random_;
    std::unique_ptr<SessionRecording> recording_;
    Game game_;
    GameClock clock_;
    WindowLayer layer_;
    QObject context_;  // pending calls die with it
};

}  // namespace zorb::ui
