// The browser module: Qt WebEngine behind the internet screen's browser. Built as a shared module of its
// own and loaded on first use, so that the game starts without the engine's weight.

#include <unistd.h>

#include <cstdio>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLoggingCategory>
#include <QPointer>
#include <QQuickWindow>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include "ui/browser/GameSites.h"
#include "ui/browser/WebPage.h"

namespace zorb::ui {

namespace {

// The engine's page process, looked for where the engine itself looks: the engine ends the whole program when
// it cannot find it, so a game whose engine is installed only in part gets no browser instead.
bool pageProcessFound() {
    const QString name = QStringLiteral("/QtWebEngineProcess");
    const QString chosen = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    if (!chosen.isEmpty()) {
        return QFileInfo::exists(chosen);
    }
    return QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + name) ||
           QFileInfo::exists(QCoreApplication::applicationDirPath() + name);
}

// What the engine reads from the environment once, when it starts: the first page is made right after.
void prepareEngine() {
    static bool prepared = false;
    if (prepared) {
        return;
    }
    prepared = true;

    // No network of the engine's own: no link-auditing pings, no crash reports, no form-filling server. The
    // OpenGL context it would compose with is left uncreated (see the browser view), so it composes in
    // software; its own pages, such as a page that could not be loaded, speak the game's language.
    QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    flags += " --no-pings --disable-breakpad --disable-gpu --disable-features=AutofillServerCommunication"
             " --lang=ru";
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.trimmed());

    // The engine's sandbox refuses to start for the superuser; only then does it go without.
    if (geteuid() == 0) {
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        std::fputs("zorbatik: браузер запущен без песочницы, так как игра запущена от root\n", stderr);
    }

    // The engine's widget draws with Qt Quick's software renderer as well: a page this small needs no OpenGL,
    // and the program stays lighter without it. The engine's report of that choice is no news for the player.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));

    QWebEngineUrlScheme scheme(sites::kScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags(QWebEngineUrlScheme::SecureScheme);
    QWebEngineUrlScheme::registerScheme(scheme);
}

// Sees every request of the page's profile: the game's sites go to their pages, and offline nothing else
// goes out.
class RequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    bool offline = false;

    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        const sites::Decision decision = sites::decide(info.requestUrl(), offline);
        switch (decision.verdict) {
        case sites::Verdict::Allow:
            break;
        case sites::Verdict::Redirect:
            info.redirect(decision.target);
            break;
        case sites::Verdict::Block:
            info.block(true);
            break;
        }
    }
};

// Serves the game's sites from the pages built into this module.
class SiteServer : public QWebEngineUrlSchemeHandler {
public:
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const std::optional<sites::Resource> page = sites::resourceOf(job->requestUrl());
        if (!page) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* file = new QFile(page->path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        job->reply(page->mime, file);
    }
};

class EnginePage final : public WebPage {
public:
    explicit EnginePage(QWidget* holder) : profile_(new QWebEngineProfile) {
        // A profile without a name keeps everything in memory: the game writes no files but its saves.
        profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        profile_->setSpellCheckEnabled(false);
        profile_->setHttpAcceptLanguage(QStringLiteral("ru-RU,ru"));
        profile_->settings()->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
        profile_->settings()->setAttribute(QWebEngineSettings::HyperlinkAuditingEnabled, false);
        profile_->setUrlRequestInterceptor(&guard_);
        profile_->installUrlSchemeHandler(sites::kScheme, &server_);

        view_ = new QWebEngineView(holder);
        auto* page = new QWebEnginePage(profile_, view_);
        view_->setPage(page);
        QObject::connect(page, &QWebEnginePage::renderProcessTerminated, view_,
                         [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                             if (status != QWebEnginePage::NormalTerminationStatus && onFailed) {
                                 onFailed();
                             }
                         });
    }

    // The page goes before its profile.
    ~EnginePage() override {
        delete view_.data();
        delete profile_;
    }

    QWidget* widget() override { return view_; }

    void navigate(const QString& address) override { view_->load(sites::addressUrl(address)); }

    void setOffline(bool offline) override { guard_.offline = offline; }

private:
    RequestGuard guard_;
    SiteServer server_;
    QWebEngineProfile* profile_;
    QPointer<QWebEngineView> view_;
};

}  // namespace

}  // namespace zorb::ui

extern "C" Q_DECL_EXPORT zorb::ui::WebPage* zorbatik_web_page(QWidget* holder) {
    if (!zorb::ui::pageProcessFound()) {
        std::fputs("zorbatik: не найден процесс страниц Qt WebEngine (QtWebEngineProcess)\n", stderr);
        return nullptr;
    }
    zorb::ui::prepareEngine();
    return new zorb::ui::EnginePage(holder);
}
