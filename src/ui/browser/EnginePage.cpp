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
#include <QTimer>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

#include "ui/browser/FailurePages.h"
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
    // software; its own words, such as those of a page's menu, are in the game's language.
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
        // A page that cannot be shown gets the game's own page in its place, never the engine's.
        profile_->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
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
        QObject::connect(page, &QWebEnginePage::loadingChanged, view_,
                         [this](const QWebEngineLoadingInfo& info) { loadingChanged(info); });
    }

    // The page goes before its profile.
    ~EnginePage() override {
        closing_ = true;
        delete view_.data();
        delete profile_;
    }

    QWidget* widget() override { return view_; }

    void navigate(const QString& address) override {
        // A page still owed for an earlier address is no longer what the player asked for. The engine tells
        // of a load that starts while another is still under way only as part of that one, and a failure of
        // the new load can go unheard: the old one is stopped first.
        ++loads_;
        view_->stop();
        const QUrl url = sites::addressUrl(address);
        if (const std::optional<sites::Failure> refused = sites::refusalOf(url)) {
            const bool anAddress = url.isValid() && !url.isRelative();
            show(*refused, anAddress ? sites::shownAddress(url) : address, QUrl(), 0);
            return;
        }
        view_->load(url);
    }

    void setOffline(bool offline) override { guard_.offline = offline; }

private:
    void loadingChanged(const QWebEngineLoadingInfo& info) {
        if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
            ++loads_;
            return;
        }
        if (info.status() != QWebEngineLoadingInfo::LoadFailedStatus) {
            return;
        }
        const std::optional<sites::Failure> failure =
            sites::failureOf(info.url(), info.errorCode(), guard_.offline);
        if (!failure) {
            return;
        }
        const unsigned load = loads_;
        auto answer = [this, load, failure = *failure, url = info.url(), error = info.errorCode()] {
            if (load == loads_ && !closing_) {
                show(failure, sites::shownAddress(url), url, error);
            }
        };
        if (info.errorCode() > 0) {
            // A site that answers with an error often sends a page of its own with it, and that page stays;
            // only an empty answer gets the game's page.
            const QString sent = QStringLiteral("document.body !== null && document.body.innerHTML.trim() != ''");
            const auto answerEmpty = [answer](const QVariant& page) {
                if (!page.toBool()) {
                    answer();
                }
            };
            view_->page()->runJavaScript(sent, QWebEngineScript::ApplicationWorld, answerEmpty);
            return;
        }
        // The engine is still inside its failed load here: the page follows once it is done.
        QTimer::singleShot(0, view_, answer);
    }

    // The game's page for an address that cannot be shown, standing at that address (or at none).
    void show(sites::Failure failure, const QString& address, const QUrl& at, int error) {
        static const QString style = [] {
            QFile sheet(QStringLiteral(":/sites/style.css"));
            return sheet.open(QIODevice::ReadOnly) ? QString::fromUtf8(sheet.readAll()) : QString();
        }();
        view_->page()->setHtml(sites::failurePage(failure, address, error, style), at);
    }

    unsigned loads_ = 0;    // loads started or asked for so far: a page owed for an older one is not shown
    bool closing_ = false;  // what the engine still tells while its page goes is not answered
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
