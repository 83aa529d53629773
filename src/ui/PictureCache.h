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

// Where the installed game keeps what stands neither beside the program nor in the current folder. The program
// sets them once at start; they stay empty in tests, where nothing else is looked at.
struct InstalledFolders {
    QString data;     // the pictures, the splash and the guide, laid out as they are beside the program
    QString modules;  // the browser's module
};
// The installed game's folders for a program standing in `programFolder`: found from the program's own place
// (../share/zorbatik, ../lib/zorbatik), so that a game copied under another prefix than it was built for
// still finds them, else where the build meant to install them.
InstalledFolders findInstalledFolders(const QString& programFolder);
void setInstalledFolders(InstalledFolders folders);
const InstalledFolders& installedFolders();

// The absolute path of a file named the game's way, relative to the program's folder or to the current
// folder; where that folder lacks the file, the same file in the installed game's data folder, if it is there.
QString picturePath(const QString& relative, PictureBase base, const QString& programFolder);
// The absolute path of an element's picture, or an empty string when it has none.
QString picturePath(const Element& element, const QString& programFolder);

}  // namespace zorb::ui
