#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>

#include "engine/Screen.h"
#include "ui/DocumentText.h"
#include "ui/PictureCache.h"
#include "ui/SavedGamesDialog.h"

namespace zorb::ui {

namespace {

const QString kTitle = QStringLiteral("Зорбатик v2.0");

// Waits for the player's choice in a file dialog: the file, or none when he cancelled it.
std::optional<std::string> fileChosenIn(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() ||
        dialog.selectedFiles().constFirst().isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst()).toStdString();
}

// The game's own window for a document, about the size of a text viewer.
constexpr int kDocumentWidth = 700;
constexpr int kDocumentHeight = 500;

}  // namespace

QtDialogs::QtDialogs() = default;
QtDialogs::~QtDialogs() = default;

void QtDialogs::waiting() const {
    if (beforeWaiting) {
        beforeWaiting();
    }
}

void QtDialogs::message(const std::string& text) {
    // Centred on the screen and owned by no game window: a timer may hide the window the message was
    // about while the message is still open.
    QMessageBox box(QMessageBox::NoIcon, kTitle, QString::fromStdString(text), QMessageBox::Ok);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());  // a plain button, as the game's own windows have
    box.setWindowModality(Qt::ApplicationModal);
    waiting();
    box.exec();
}

// What the desktop says about a document it could not show: the game does not wait for it, as it does not
// wait for the viewer, so it is no box of the game's and game time goes on as in the script runner.
void QtDialogs::notice(const std::string& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, kTitle, QString::fromStdString(text), QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    ok->setText(QStringLiteral("OK"));
    ok->setIcon(QIcon());
    box->show();
}

std::optional<std::string> QtDialogs::askInput(const std::string& title, const std::string& prompt,
                                               const std::string& preset, Echo echo) {
    QInputDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
    dialog.setTextEchoMode(echo == Echo::Hidden ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(QString::fromStdString(preset));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    dialog.setWindowModality(Qt::ApplicationModal);
    waiting();
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.textValue().toStdString();
}

std::optional<std::string> QtDialogs::openFileName() {
    SavedGamesDialog dialog(QFileDialog::AcceptOpen, QStringLiteral("Загрузить игру"));
    waiting();
    return fileChosenIn(dialog);
}

std::optional<std::string> QtDialogs::saveFileName() {
    SavedGamesDialog dialog(QFileDialog::AcceptSave, QStringLiteral("Сохранить игру"));
    // The game adds the ending to the name itself, and never asked before writing over a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    waiting();
    return fileChosenIn(dialog);
}

void QtDialogs::openDocument(const std::string& name) {
    // The guide is looked for in the current folder, then in the installed game's data folder.
    const QString file = picturePath(QString::fromStdString(name), PictureBase::CurrentFolder, {});
    if (!QFileInfo(file).isFile()) {
        notice("Файл " + name + " не найден");
        return;
    }
    // The desktop's viewer starts on its own and the game goes on without waiting for it. The opener tells
    // only when it is done whether it found a program for the file; where it did not, the game shows the
    // file itself. No shell comes between: the path goes to the opener as it is.
    auto* process = new QProcess(&openers_);
    process->setProgram(opener);
    process->setArguments({file});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, &openers_, [this, process, file](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart) {
            process->deleteLater();
            showDocument(file);
        }
    });
    QObject::connect(process, &QProcess::finished, &openers_,
                     [this, process, file](int code, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || code != 0) {
                             showDocument(file);
                         }
                     });
    process->start();
}

// A plain read-only window, one for all documents, that the player closes with its close box.
void QtDialogs::showDocument(const QString& file) {
    QFile document(file);
    if (!document.open(QIODevice::ReadOnly)) {
        notice("Не удалось открыть файл " + QFileInfo(file).fileName().toStdString());
        return;
    }
    if (!document_) {
        document_ = std::make_unique<QPlainTextEdit>();
        document_->setObjectName(QStringLiteral("document"));
        document_->setReadOnly(true);
        // The guide lines up its headings with spaces.
        document_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        document_->resize(kDocumentWidth, kDocumentHeight);
    }
    document_->setWindowTitle(kTitle + QStringLiteral(" - ") + QFileInfo(file).fileName());
    document_->setPlainText(documentText(document.readAll()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    document_->show();
    document_->raise();
    document_->activateWindow();
}

}  // namespace zorb::ui
