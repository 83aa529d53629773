#pragma once

#include <QString>

namespace zorb::ui {

// The desktop's own settings of the game's pace, which no saved game holds: the speed of the clock and the
// autosave at every month end.
struct PaceSettings {
    int speed = 1;          // 1, 2, 4 or 8
    bool autosave = true;
    bool operator==(const PaceSettings&) const = default;
};

// Where desktop programs keep their settings: ~/.config/zorbatik/zorbatik.conf.
QString paceSettingsFile();
// The settings in `file`. A file that is missing, cannot be read or holds nonsense gives the defaults, each
// value on its own: the game starts as it always does, with nothing to tell the player.
PaceSettings readPaceSettings(const QString& file = paceSettingsFile());
// False when the file could not be written; the game plays on with the settings it has.
bool writePaceSettings(const PaceSettings& settings, const QString& file = paceSettingsFile());

// The autosave's file in the saves folder: "Автосохранение.velmorazorb".
QString autosavePath();

}  // namespace zorb::ui
