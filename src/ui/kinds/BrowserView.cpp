#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QOpenGLContext>
#include <QStackedLayout>
#include <QTimer>

#include "ui/GameBrowser.h"
#include "ui/PictureCache.h"
#include "ui/browser/WebPage.h"
#include "ui/kinds/ElementView.h"

#ifndef QT_NO_OPENGL
// Qt's own setter of its shared OpenGL context, which its web engine reads (it has no public declaration).
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
#endif

namespace zorb::ui {

namespace {

constexpr char kNotInstalled[] = "Браузер недоступен: на этом компьютере не установлен Qt WebEngine.";
constexpr char kCannotStart[] = "Браузер недоступен: не удалось запустить Qt WebEngine.";

// The browser's place in the window. It tells when it is first painted: the engine starts only then, so
// the internet screen comes on screen first.
class BrowserFrame : public QWidget {
public:
    using QWidget::QWidget;
    std::function<void()> onFirstPaint;

protected:
    void paintEvent(QPaintEvent* event) override {
        QWidget::paintEvent(event);
        if (onFirstPaint) {
            QTimer::singleShot(0, this, std::exchange(onFirstPaint, nullptr));
        }
    }
};

// The web engine wants Qt's shared OpenGL context, which Qt makes at start only when asked before the
// application object: at a cost to every start of the game, browser or not (it loads the OpenGL driver). The
// context is set here instead, before the engine's first load, and left uncreated: the engine then composes its
// pages in software and the game loads no OpenGL for them.
void shareOpenGlContext() {
#ifndef QT_NO_OPENGL
    if (QOpenGLContext::globalShareContext() == nullptr) {
        qt_gl_set_global_share_context(new QOpenGLContext(qApp));
    }
#endif
}

// The module that holds the web engine, loaded once for the whole program: from the program's folder, where
// the build puts it, or else from the installed game's folder of modules.
MakeWebPage webPageMaker(const QString& folder) {
    shareOpenGlContext();
    QStringList errors;
    for (const QString& place : {folder, installedFolders().modules}) {
        if (place.isEmpty()) {
            continue;
        }
        QLibrary module(QDir(place).filePath(QLatin1String(kBrowserModule)));
        if (module.load()) {
            return reinterpret_cast<MakeWebPage>(module.resolve(kWebPageEntry));
        }
        errors << module.errorString();
    }
    std::fprintf(stderr, "zorbatik: %s (%s)\n", kNotInstalled, qPrintable(errors.join(QStringLiteral("; "))));
    return nullptr;
}

// The internet screen's web browser: the engine's page, or a page of the game's own saying the browser is
// unavailable where the engine is missing or cannot start. The rest of the screen works either way.
class BrowserView : public ElementView, public BrowserTarget {
public:
    BrowserView(Element& element, WindowContext& window, QWidget* holder)
        : ElementView(element, window), frame_(new BrowserFrame(holder)), pages_(new QStackedLayout(frame_)) {
        pages_->setContentsMargins(0, 0, 0, 0);
        frame_->setAutoFillBackground(true);
        QPalette blank = frame_->palette();
        blank.setColor(QPalette::Window, Qt::white);
        frame_->setPalette(blank);
        frame_->onFirstPaint = [this] { start(); };
        window.browser->attach(*this);
    }

    ~BrowserView() override { window_.browser->detach(*this); }

    QWidget* widget() const override { return frame_; }

    void navigate(const std::string& address) override {
        if (page_ == nullptr) {
            address_ = address;  // the engine takes it when it starts
            return;
        }
        pages_->setCurrentWidget(page_->widget());  // a new address tries the engine again after a failure
        page_->navigate(qtext(address));
    }

    void setOffline(bool offline) override {
        offline_ = offline;
        if (page_ != nullptr) {
            page_->setOffline(offline);
        }
    }

protected:
    // The frame keeps its own white; the game's text colours are nothing to it.
    void showPalette() override {}

private:
    void start() {
        const MakeWebPage make = webPageMaker(window_.programFolder);
        page_.reset(make != nullptr ? make(frame_) : nullptr);
        if (page_ == nullptr) {
            showUnavailable(make == nullptr ? kNotInstalled : kCannotStart);
            return;
        }
        pages_->addWidget(page_->widget());
        page_->onFailed = [this] { showUnavailable(kCannotStart); };
        page_->setOffline(offline_);
        if (address_) {
            page_->navigate(qtext(*std::exchange(address_, std::nullopt)));
        }
    }

    void showUnavailable(const char* why) {
        if (unavailable_ == nullptr) {
            unavailable_ = new QLabel(frame_);
            unavailable_->setObjectName(QStringLiteral("unavailable"));
            unavailable_->setAlignment(Qt::AlignCenter);
            unavailable_->setWordWrap(true);
            unavailable_->setMargin(24);
            unavailable_->setFrameStyle(QFrame::Panel | QFrame::Sunken);  // the browser's place stays marked
            unavailable_->setLineWidth(2);
            unavailable_->setAutoFillBackground(true);
            QPalette look = unavailable_->palette();
            look.setColor(QPalette::Window, color(kSkyBlue));
            look.setColor(QPalette::WindowText, Qt::black);
            unavailable_->setPalette(look);
            pages_->addWidget(unavailable_);
        }
        unavailable_->setText(QString::fromUtf8(why));
        pages_->setCurrentWidget(unavailable_);
    }

    BrowserFrame* frame_;
    QStackedLayout* pages_;
    QLabel* unavailable_ = nullptr;
    std::unique_ptr<WebPage> page_;
    std::optional<std::string> address_;
    bool offline_ = false;
};

}  // namespace

std::unique_ptr<ElementView> makeBrowserView(Element& element, WindowContext& window, QWidget* holder) {
    return std::make_unique<BrowserView>(element, window, holder);
}

}  // namespace zorb::ui
