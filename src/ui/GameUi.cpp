#include "ui/GameUi.h"

#include <cstdio>

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>

#include "core/SessionRecording.h"
#include "save/SavedGames.h"
#include "ui/QtDialogs.h"

// The built-in pictures live in the window layer's library; a static library has to register them.
static void registerEmbeddedPictures() {
    Q_INIT_RESOURCE(embedded);
}

namespace zorb::ui {

namespace {

// How long the splash may take to reach the screen before the game goes on without it.
constexpr int kSplashWaitMs = 2000;

// Qt's own catalogues of the texts that the game's windows show: the file dialogs, the message and input boxes
// and the edit fields' menus (qtbase), and the browser's menu (qtwebengine).
constexpr const char* kQtCatalogues[] = {"qtbase_ru", "qtwebengine_ru"};

}  // namespace

int translateQt(const QString& folder) {
    int installed = 0;
    for (const char* catalogue : kQtCatalogues) {
        auto* translator = new QTranslator(qApp);
        if (translator->load(QString::fromLatin1(catalogue), folder)) {
            QCoreApplication::installTranslator(translator);
            ++installed;
        } else {
            delete translator;
        }
    }
    return installed;
}

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("Зорбатик v2.0"));
    // The windows were laid out for a small eight-point desktop font: this one reads well at that size (the
    // few captions that would overflow are fitted one by one), and one fixed style keeps the insides of
    // buttons the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    // Switching windows hides one before showing the next; only the game decides when it is over.
    QApplication::setQuitOnLastWindowClosed(false);
    // The texts Qt itself puts on screen speak Russian, as the game does, whatever the desktop's language.
    translateQt(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

namespace {

Dialogs& chosenDialogs(Dialogs* given, QtDialogs* own) {
    return given != nullptr ? *given : *own;
}

}  // namespace

GameUi::GameUi(Dialogs* dialogs, QString programFolder, std::ostream* record)
    : onQuit([] { QCoreApplication::quit(); }),
      ownDialogs_(dialogs == nullptr ? std::make_unique<QtDialogs>() : nullptr),
      recording_(record != nullptr
                     ? std::make_unique<SessionRecording>(*record, chosenDialogs(dialogs, ownDialogs_.get()), random_)
                     : nullptr),
      game_(recording_ ? recording_->dialogs() : chosenDialogs(dialogs, ownDialogs_.get()),
            recording_ ? recording_->random() : static_cast<RandomSource&>(random_)),
      clock_(game_.screens),
      layer_(game_, clock_, std::move(programFolder)) {
    game_.setBrowser(&layer_.browser());
    static const bool registered = (registerEmbeddedPictures(), true);
    (void)registered;
    if (ownDialogs_) {
        ownDialogs_->beforeWaiting = [this] { clock_.arm(); };
    }
    // The game may end inside any handler, even one waiting in a message box: the windows close and the
    // program leaves its event loops once that handler has returned.
    if (recording_) {
        recording_->catchUp = [this] { clock_.catchUp(); };
    }
    layer_.setPace({.speed = 1, .autosave = false});
    clock_.afterTicks = [this] { layer_.refreshStatus(); };
    game_.onMonthEnd = [this] {
        if (layer_.pace().autosave) {
            autosave();
        }
    };
    game_.onEnded = [this] {
        if (recording_) {
            recording_->finish();
        }
        QTimer::singleShot(0, &context_, [this] {
            layer_.closeAll();
            if (onQuit) {
                onQuit();
            }
        });
    };
}

GameUi::~GameUi() {
    game_.setActionObserver(nullptr);
    game_.setBrowser(nullptr);  // the window layer's browser goes before the game
}

void GameUi::usePlayerSettings(const QString& file) {
    layer_.setPace(readPaceSettings(file));
    layer_.onPaceChanged = [this, file] {
        if (!writePaceSettings(layer_.pace(), file)) {
            std::fprintf(stderr, "zorbatik: не удалось записать настройки в «%s»\n", qPrintable(file));
        }
    };
}

bool GameUi::autosave() {
    const QString file = autosaveFile.isEmpty() ? autosavePath() : autosaveFile;
    const std::optional<std::string> error = game_.component<save::SavedGames>().saveTo(file.toStdString());
    if (error) {
        std::fprintf(stderr, "zorbatik: автосохранение не записано в «%s»: %s\n", qPrintable(file), error->c_str());
        return false;
    }
    return true;
}

void GameUi::start() {
    game_.start([this](Window& splash) { layer_.waitUntilPainted(splash, kSplashWaitMs); });
    // The splash was hidden once every window was made, and is destroyed: its window and its picture go from
    // memory, while the game keeps the window as it keeps every window.
    layer_.destroy(game_.splash());
    if (recording_) {
        recording_->start(game_, SessionRecording::heading(ZORBATIK_VERSION));
    }
    clock_.arm();
}

}  // namespace zorb::ui
