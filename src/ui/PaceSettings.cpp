/*
 * Keeps the clock's speed and the autosave switch in an INI file and names the files used for
 * settings and autosaves. Reading checks each value separately, so a bad one falls back to its
 * default without spoiling the other.
 */
#include "ui/PaceSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "save/SavedGames.h"
#include "ui/GameClock.h"
#include "ui/SavedGamesDialog.h"

namespace zorb::ui {

namespace {

constexpr const char* kSpeedKey = "speed";
constexpr const char* kAutosaveKey = "autosave";

}  // namespace

QString paceSettingsFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zorbatik/zorbatik.conf");
}

PaceSettings readPaceSettings(const QString& file) {
    PaceSettings read;
    if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable()) {
        return read;
    }
    const QSettings settings(file, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        return read;
    }
    bool number = false;
    // The flag tells a real number from text that toInt turns into 0: " 4 " is taken, while "fast"
    // and 3 leave the default.
    const int speed = settings.value(kSpeedKey).toString().trimmed().toInt(&number);
    if (number && GameClock::knownSpeed(speed)) {
        read.speed = speed;
    }
    const QString autosave = settings.value(kAutosaveKey).toString().trimmed().toLower();
    // Only these two words count, in any letter case; "1" or "yes" keeps the default.
    if (autosave == QStringLiteral("true") || autosave == QStringLiteral("false")) {
        read.autosave = autosave == QStringLiteral("true");
    }
    return read;
}

bool writePaceSettings(const PaceSettings& settings, const QString& file) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) {
        return false;
    }
    QSettings written(file, QSettings::IniFormat);
    written.setValue(kSpeedKey, GameClock::knownSpeed(settings.speed) ? settings.speed : 1);
    written.setValue(kAutosaveKey, settings.autosave);
    // QSettings holds changes in memory and writes them later, so the status can report a failed
    // write only after this.
    written.sync();
    return written.status() == QSettings::NoError;
}

QString autosavePath() {
    return SavedGamesDialog::savesFolder() + QStringLiteral("/Автосохранение") +
           QString::fromUtf8(save::kExtension);
}

}  // namespace zorb::ui
