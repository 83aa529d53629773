#include "ui/SavedGamesDialog.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeView>

namespace zorb::ui {

namespace {

const QString kSavedGamesFilter = QStringLiteral("Сохранённые игры (*.velmorazorb);;Все файлы (*)");
const QString kSavedGameSuffix = QStringLiteral("velmorazorb");

// The columns of Qt's file list.
enum Column { kName = 0, kSize = 1, kType = 2, kModified = 3 };

// The file list's sizes, types and dates in Russian. Qt writes sizes and dates in the desktop's own format
// and has no Russian names for the kinds of file; the game says them its own way, a saved game by its name.
class RussianColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        auto* model = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || model == nullptr || index.column() == kName) {
            return QIdentityProxyModel::data(index, role);
        }
        const QModelIndex file = mapToSource(index).siblingAtColumn(kName);
        switch (index.column()) {
        case kSize:
            return model->isDir(file) ? QString() : sizeOf(model->size(file));
        case kType:
            return typeOf(*model, file);
        case kModified:
            return russian().toString(model->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    static const QLocale& russian() {
        static const QLocale locale(QLocale::Russian, QLocale::Russia);
        return locale;
    }

    // In bytes, kilobytes and so on, each 1024 of the one before, as the desktops of the game's time counted.
    static QString sizeOf(qint64 bytes) {
        static const char* const kUnits[] = {"КБ", "МБ", "ГБ", "ТБ", "ПБ", "ЭБ"};
        if (bytes < 1024) {
            return russian().toString(bytes) + QStringLiteral(" байт");
        }
        double amount = static_cast<double>(bytes) / 1024;
        std::size_t unit = 0;
        while (amount >= 1024 && unit + 1 < std::size(kUnits)) {
            amount /= 1024;
            ++unit;
        }
        return russian().toString(amount, 'f', 2) + QLatin1Char(' ') + QString::fromUtf8(kUnits[unit]);
    }

    static QString typeOf(const QFileSystemModel& model, const QModelIndex& file) {
        if (model.isDir(file)) {
            return QDir(model.filePath(file)).isRoot() ? QStringLiteral("Диск") : QStringLiteral("Папка");
        }
        const QString suffix = QFileInfo(model.fileName(file)).suffix();
        if (suffix.compare(kSavedGameSuffix, Qt::CaseInsensitive) == 0) {
            return QStringLiteral("Сохранённая игра");
        }
        return suffix.isEmpty() ? QStringLiteral("Файл") : QStringLiteral("Файл ") + suffix;
    }
};

}  // namespace

QString SavedGamesDialog::savesFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/zorbatik/saves");
    QDir().mkpath(folder);
    return folder;
}

SavedGamesDialog::SavedGamesDialog(AcceptMode mode, const QString& title) : QFileDialog(nullptr, title) {
    setOption(DontUseNativeDialog);
    setAcceptMode(mode);
    setFileMode(mode == AcceptOpen ? ExistingFile : AnyFile);
    setDirectory(savesFolder());
    setNameFilter(kSavedGamesFilter);
    setViewMode(Detail);
    setWindowModality(Qt::ApplicationModal);
    setProxyModel(new RussianColumns(this));
    // A folder's rows arrive once the dialog is open, and again for each folder the player goes to.
    files_ = findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files_ == nullptr) {
        return;
    }
    if (auto* model = findChild<QFileSystemModel*>(); model != nullptr) {
        connect(model, &QFileSystemModel::directoryLoaded, this,
                [this] { QTimer::singleShot(0, this, [this] { fitColumns(); }); });
    }
    QTimer::singleShot(0, this, [this] { fitColumns(); });
}

// Widens each column of the detailed list to the texts it shows now, its header's among them, and the dialog
// by what its list then lacks. A column the player widened stays as he left it.
void SavedGamesDialog::fitColumns() {
    if (!files_->isVisible()) {
        return;  // the plain list instead
    }
    QHeaderView* header = files_->header();
    const QAbstractItemView& rows = *files_;  // where the tree's measure of its rows is open to all
    for (int column = kSize; column < header->count(); ++column) {
        if (header->isSectionHidden(column)) {
            continue;
        }
        const int wanted = std::max(rows.sizeHintForColumn(column), header->sectionSizeHint(column));
        header->resizeSection(column, std::max(header->sectionSize(column), wanted));
    }
    const int lacking = header->length() + files_->verticalScrollBar()->sizeHint().width() +
                        2 * files_->frameWidth() - files_->width();
    if (lacking > 0) {
        resize(width() + lacking, height());
    }
}

}  // namespace zorb::ui
