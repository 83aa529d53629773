#include "ui/PictureCache.h"

#include <QDir>
#include <QFileInfo>

#include "engine/Screen.h"

namespace zorb::ui {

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
    return QDir::cleanPath(folder.absoluteFilePath(path));
}

QString picturePath(const Element& element, const QString& programFolder) {
    if (element.picture().empty()) {
        return {};
    }
    return picturePath(QString::fromStdString(element.picture()), element.pictureBase(), programFolder);
}

}  // namespace zorb::ui
