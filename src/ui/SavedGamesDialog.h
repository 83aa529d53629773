#pragma once

#include <QFileDialog>
#include <QString>

class QTreeView;

namespace zorb::ui {

// The file dialog in which the player chooses a saved game to load or the file to save one in. It starts in
// the folder of saved games and is Qt's own rather than the desktop's, so it speaks the game's language on
// every desktop, its list's sizes, types and dates included; its columns widen to what they show.
class SavedGamesDialog : public QFileDialog {
public:
    SavedGamesDialog(AcceptMode mode, const QString& title);

    // The folder the dialog starts in: the saved games' own among the desktop's data, made when first needed.
    static QString savesFolder();

private:
    void fitColumns();

    QTreeView* files_ = nullptr;
};

}  // namespace zorb::ui
