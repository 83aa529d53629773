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
//
// Each picture may have a twin of twice its size beside it, "name@2x.ext", drawn for screens of high pixel
// density. On such a screen the twin is shown in the picture's place, so the picture keeps its sharpness
// instead of being blown up; without the twin the picture itself is shown, enlarged.
class PictureCache {
public:
    static PictureCache& instance();

    // The picture at an absolute path (or a ":/" resource), ready to draw; a null image when it cannot
    // be read. On a screen of `deviceRatio` above 1 its twin comes first; elsewhere the twin stands in for
    // a missing picture. A twin has a device pixel ratio of 2, so that painters lay it out at the picture's
    // own size.
    QImage picture(const QString& path, qreal deviceRatio = 1);
    // Lets go of the picture at a path and of its twin, read or found missing: a window destroyed for good
    // does not keep its pictures in memory. Asked again, the picture is read again.
    void forget(const QString& path);
    // Whether the picture at a path, or its twin, has been read (or found missing) and is kept.
    bool holds(const QString& path) const;

private:
    QImage read(const QString& file, qreal ratio);

    QHash<QString, QImage> pictures_;
};

// Where the installed game keeps what stands neither beside the program nor in the current folder. The program
// sets them once at start; they stay empty in tests, where nothing else is looked at.
struct InstalledFolders {
    QString data;     // the pictures, the splash and the guide, laid out as they are beside the program
    QString modules;  // the browser's module
};
// The installed game's folders for a program standing in `programFolder`: found from the program's own place
// (../share/games/zorbatik and ../lib/games/zorbatik from games/, as Debian keeps its games), so that a game
// copied under another prefix than it was built for still finds them, else where the build meant to install them.
InstalledFolders findInstalledFolders(const QString& programFolder);
void setInstalledFolders(InstalledFolders folders);
const InstalledFolders& installedFolders();

// The file of a picture's twin of twice the size: "@2x" before the extension.
QString sharpTwin(const QString& path);

// The absolute path of a file named the game's way, relative to the program's folder or to the current
// folder; where that folder lacks the file, the same file in the installed game's data folder, if it is there.
QString picturePath(const QString& relative, PictureBase base, const QString& programFolder);
// The absolute path of an element's picture, or an empty string when it has none.
QString picturePath(const Element& element, const QString& programFolder);
// The picture an element shows on a screen of `deviceRatio`: its file, or else the program's built-in
// picture it names; a null image when it has neither.
QImage elementPicture(const Element& element, const QString& programFolder, qreal deviceRatio);
// Lets the cache go of the picture an element shows, and of the built-in picture it names.
void forgetElementPicture(const Element& element, const QString& programFolder);

}  // namespace zorb::ui
