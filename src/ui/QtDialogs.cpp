#include "ui/QtDialogs.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QUrl>

namespace zorb::ui {

namespace {

const QString kTitle = QStringLiteral("Зорбатик v2.0");

std::optional<std::string> chosen(const QString& file) {
    if (file.isEmpty()) {
        return std::nullopt;
    }
    return QDir::toNativeSeparators(file).toStdString();
}

}  // namespace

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

std::optional<std::string> QtDialogs::input(const std::string& title, const std::string& prompt,
                                            const std::string& preset) {
    QInputDialog dialog;
    dialog.setWindowTitle(QString::fromStdString(title));
    dialog.setLabelText(QString::fromStdString(prompt));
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
    waiting();
    return chosen(QFileDialog::getOpenFileName(nullptr, QStringLiteral("Загрузить игру"), QDir::currentPath()));
}

std::optional<std::string> QtDialogs::saveFileName() {
    waiting();
    return chosen(QFileDialog::getSaveFileName(nullptr, QStringLiteral("Сохранить игру"), QDir::currentPath()));
}

void QtDialogs::openDocument(const std::string& name) {
    const QString file = QDir::current().absoluteFilePath(QString::fromStdString(name));
    if (!QFileInfo(file).isFile()) {
        message("Файл " + name + " не найден");
        return;
    }
    // The system's viewer starts on its own; the game goes on without waiting for it.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(file))) {
        message("Не удалось открыть файл " + name);
    }
}

}  // namespace zorb::ui
