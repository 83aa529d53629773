#include "ui/PictureCache.h"

#include <utility>

#include <QDir>
#include <QFileInfo>

#include "engine/Screen.h"

namespace zorb::ui {

namespace {

struct Installed {
    InstalledFolders folders;
    // Where each file was found, by the path the game gave it: the game shows a picture on every repaint,
    // and where it was found does not change while the game runs (as with a file that was missing).
    QHash<QString, QString> found;
};

Installed& installed() {
    static Installed place;
    return place;
}

// One installed folder: as seen from the program's folder if it is there, else as built.
QString installedFolder(const QString& programFolder, const char* fromProgram, const char* builtFor) {
    const QString beside = QDir::cleanPath(QDir(programFolder).filePath(QString::fromUtf8(fromProgram)));
    return QFileInfo(beside).isDir() ? beside : QString::fromUtf8(builtFor);
}

}  // namespace

InstalledFolders findInstalledFolders(const QString& programFolder) {
    return {.data = installedFolder(programFolder, ZORBATIK_DATA_FROM_PROGRAM, ZORBATIK_DATA_DIR),
            .modules = installedFolder(programFolder, ZORBATIK_MODULES_FROM_PROGRAM, ZORBATIK_MODULES_DIR)};
}

void setInstalledFolders(InstalledFolders folders) {
    installed() = {.folders = std::move(folders), .found = {}};
}

const InstalledFolders& installedFolders() {
    return installed().folders;
}

PictureCache& PictureCache::instance() {
    static PictureCache cache;
    return cache;
}

QImage PictureCache::picture(const QString& path) {
    auto found = pictures_.constFind(path);
    if (found != pictures_.constEnd()) {
        return *found;
    }
    QImage image;
    // Looking at the file first spares the image plugins from loading just to learn it is not there.
    if (QFileInfo(path).isFile()) {
        image.load(path);
        if (!image.isNull()) {
            image.convertTo(QImage::Format_ARGB32_Premultiplied);  // the format painting wants
        }
    }
    pictures_.insert(path, image);
    return image;
}

QString picturePath(const QString& relative, PictureBase base, const QString& programFolder) {
    // Paths in the game are written the desktop way round at times.
    QString path = relative;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QDir folder = base == PictureBase::ProgramFolder ? QDir(programFolder) : QDir::current();
    QString own = QDir::cleanPath(folder.absoluteFilePath(path));
    Installed& place = installed();
    if (place.folders.data.isEmpty()) {
        return own;
    }
    auto known = place.found.constFind(own);
    if (known != place.found.constEnd()) {
        return *known;
    }
    QString chosen = own;
    if (!QFileInfo::exists(own)) {
        QString kept = QDir::cleanPath(QDir(place.folders.data).absoluteFilePath(path));
        if (QFileInfo::exists(kept)) {
            chosen = std::move(kept);
        }
    }
    place.found.insert(own, chosen);
    return chosen;
}

QString picturePath(const Element& element, const QString& programFolder) {
    if (element.picture().empty()) {
        return {};
    }
    return picturePath(QString::fromStdString(element.picture()), element.pictureBase(), programFolder);
}

}  // namespace zorb::ui
