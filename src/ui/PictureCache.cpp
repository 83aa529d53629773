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

QImage PictureCache::picture(const QString& path, qreal deviceRatio) {
    if (deviceRatio > 1) {
        if (QImage sharp = read(sharpTwin(path), 2); !sharp.isNull()) {
            return sharp;
        }
        return read(path, 1);
    }
    // Without the picture itself its twin still shows, reduced, rather than nothing.
    if (QImage ordinary = read(path, 1); !ordinary.isNull()) {
        return ordinary;
    }
    return read(sharpTwin(path), 2);
}

QImage PictureCache::read(const QString& file, qreal ratio) {
    auto found = pictures_.constFind(file);
    if (found != pictures_.constEnd()) {
        return *found;
    }
    QImage image;
    // Looking at the file first spares the image plugins from loading just to learn it is not there.
    if (QFileInfo(file).isFile()) {
        image.load(file);
        if (!image.isNull()) {
            image.convertTo(QImage::Format_ARGB32_Premultiplied);  // the format painting wants
            image.setDevicePixelRatio(ratio);
        }
    }
    pictures_.insert(file, image);
    return image;
}

void PictureCache::forget(const QString& path) {
    pictures_.remove(path);
    pictures_.remove(sharpTwin(path));
}

bool PictureCache::holds(const QString& path) const {
    return pictures_.contains(path) || pictures_.contains(sharpTwin(path));
}

QString sharpTwin(const QString& path) {
    // The extension is what follows the last dot of the file's own name, not of a folder above it.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    const qsizetype end = dot > slash + 1 ? dot : path.size();
    return QString(path).insert(end, QStringLiteral("@2x"));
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

namespace {

// The resource of a built-in picture of the program, by the name an element gives it.
QString embeddedPicture(std::string_view name) {
    return QStringLiteral(":/embedded/%1.png").arg(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

}  // namespace

QImage elementPicture(const Element& element, const QString& programFolder, qreal deviceRatio) {
    PictureCache& cache = PictureCache::instance();
    const QString path = picturePath(element, programFolder);
    QImage picture = path.isEmpty() ? QImage() : cache.picture(path, deviceRatio);
    if (const std::string_view embedded = element.spec().look.embedded; picture.isNull() && !embedded.empty()) {
        picture = cache.picture(embeddedPicture(embedded), deviceRatio);
    }
    return picture;
}

void forgetElementPicture(const Element& element, const QString& programFolder) {
    PictureCache& cache = PictureCache::instance();
    if (const QString path = picturePath(element, programFolder); !path.isEmpty()) {
        cache.forget(path);
    }
    if (const std::string_view embedded = element.spec().look.embedded; !embedded.empty()) {
        cache.forget(embeddedPicture(embedded));
    }
}

}  // namespace zorb::ui
