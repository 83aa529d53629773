#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace zorb {
class Element;
enum class PictureBase;
}

namespace zorb::ui {

// Every picture file the game shows, read once and shared by all the elements that show it. A file that
// could not be read is remembered too, so a missing button picture costs nothing on the next repaint.
class PictureCache {
public:
    static PictureCache& instance();

    // The picture at an absolute path (or a ":/" resource), ready to draw; a null image when it cannot
    // be read.
    QImage picture(const QString& path);

private:
    QHash<QString, QImage> pictures_;
};

// The absolute path of a picture file named the game's way: relative to the program's folder or to the
// current folder.
QString picturePath(const QString& relative, PictureBase base, const QString& programFolder);
// The absolute path of an element's picture, or an empty string when it has none.
QString picturePath(const Element& element, const QString& programFolder);

}  // namespace zorb::ui
