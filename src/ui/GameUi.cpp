#include "ui/GameUi.h"

#include <string_view>
#include <thread>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QTimer>

#include "core/Pictures.h"
#include "ui/PictureCache.h"
#include "ui/QtDialogs.h"

// The built-in pictures live in the window layer's library; a static library has to register them.
static void registerEmbeddedPictures() {
    Q_INIT_RESOURCE(embedded);
}

namespace zorb::ui {

namespace {

// How long the splash may take to reach the screen before the game goes on without it.
constexpr int kSplashWaitMs = 2000;

}  // namespace

void configureApplication() {
    QApplication::setApplicationName(QStringLiteral("Зорбатик v2.0"));
    // The windows were laid out for a small eight-point desktop font; this one keeps every caption
    // inside its element, and one fixed style keeps the buttons' insides the same on every desktop.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    // Switching windows hides one before showing the next; only the game decides when it is over.
    QApplication::setQuitOnLastWindowClosed(false);
}

GameUi::GameUi(Dialogs* dialogs, QString programFolder)
    : onQuit([] { QCoreApplication::quit(); }),
      ownDialogs_(dialogs == nullptr ? std::make_unique<QtDialogs>() : nullptr),
      game_(dialogs != nullptr ? *dialogs : *ownDialogs_, random_),
      clock_(game_.screens),
      layer_(game_, clock_, std::move(programFolder)) {
    static const bool registered = (registerEmbeddedPictures(), true);
    (void)registered;
    if (ownDialogs_) {
        ownDialogs_->beforeWaiting = [this] { clock_.arm(); };
    }
    // The game may end inside any handler, even one waiting in a message box: the windows close and the
    // program leaves its event loops once that handler has returned.
    game_.onEnded = [this] {
        QTimer::singleShot(0, &context_, [this] {
            layer_.closeAll();
            if (onQuit) {
                onQuit();
            }
        });
    };
}

GameUi::~GameUi() = default;

void GameUi::start() {
    // Loading the fonts and reading the first pictures take about as long as making the first windows;
    // they are done meanwhile on the side, the splash's picture first.
    std::jthread ahead([folder = layer_.programFolder()] {
        PictureCache& cache = PictureCache::instance();
        cache.picture(picturePath(QString::fromUtf8(pictures::kSplash), PictureBase::CurrentFolder, folder));
        for (bool bold : {false, true}) {
            QFont font = QApplication::font();
            font.setBold(bold);
            QFontMetrics(font).horizontalAdvance(QStringLiteral("Зорбатик"));
        }
        for (std::string_view button : {pictures::kLargeButton, pictures::kLargeButtonHover, pictures::kOkButton,
                                        pictures::kOkButtonHover}) {
            cache.picture(picturePath(QString::fromUtf8(button), PictureBase::ProgramFolder, folder));
        }
    });
    game_.start([this] { layer_.waitUntilPainted(game_.window("Form33"), kSplashWaitMs); });
    clock_.arm();
}

}  // namespace zorb::ui
