/*
 * Maps addresses between the web and the game's own scheme, and decides what each request may do.
 * A typed address passes through addressUrl, and requests made later by a page pass through
 * decide; both rely on gameUrl to move a game site under the game's scheme. resourceOf then finds
 * the built-in file for such an address, and webUrl turns it back for display.
 */
#include "ui/browser/GameSites.h"

#include <array>
#include <string_view>

#include "core/World.h"

namespace zorb::ui::sites {

namespace {

// Names here must be in lower case, since isGameHost lowers the host before comparing. The count
// must match the list: a spare slot would be an empty name and would match an address without a
// host.
constexpr std::array<std::string_view, 5> kHosts{world::kMakerSite, world::kJobSite, world::kAntivirusSite,
                                                 world::kFunSite, world::kGameSite};

// Schemes that never reach the network: an empty page, data written into the address, a page's own blobs.
bool local(const QString& scheme) {
    return scheme == QLatin1String("about") || scheme == QLatin1String("data") || scheme == QLatin1String("blob");
}

bool webScheme(const QString& scheme) {
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace

// The whole name must match, so a subdomain of a game site is not a game site.
bool isGameHost(const QString& host) {
    const QByteArray name = host.toLower().toUtf8();
    for (std::string_view known : kHosts) {
        if (std::string_view(name.constData(), static_cast<std::size_t>(name.size())) == known) {
            return true;
        }
    }
    return false;
}

QUrl gameUrl(const QUrl& web) {
    if (!web.isValid() || !webScheme(web.scheme().toLower()) || !isGameHost(web.host())) {
        return {};
    }
    QUrl ours;
    ours.setScheme(QLatin1String(kScheme));
    ours.setHost(web.host().toLower());
    ours.setPath(web.path().isEmpty() ? QStringLiteral("/") : web.path());
    ours.setQuery(web.query());
    ours.setFragment(web.fragment());
    return ours;
}

QUrl webUrl(const QUrl& url) {
    if (url.scheme().toLower() != QLatin1String(kScheme)) {
        return url;
    }
    QUrl web = url;
    web.setScheme(QStringLiteral("http"));
    return web;
}

QUrl addressUrl(const QString& typed) {
    const QUrl url = QUrl::fromUserInput(typed.trimmed());
    if (!url.isValid()) {
        return QUrl(typed);
    }
    const QUrl ours = gameUrl(url);
    return ours.isEmpty() ? url : ours;
}

Decision decide(const QUrl& request, bool offline) {
    const QString scheme = request.scheme().toLower();
    // This test must stay first: gameUrl gives nothing for an address already under the game's
    // scheme, so the host test below would block the game's own pages.
    if (scheme == QLatin1String(kScheme)) {
        return {};
    }
    if (isGameHost(request.host())) {
        // The sites exist only inside the game: whatever is not a page of theirs stops here.
        const QUrl ours = gameUrl(request);
        // A game host under a scheme other than http or https, such as "wss", has no page to go to
        // and is blocked even online.
        return ours.isEmpty() ? Decision{Verdict::Block, {}} : Decision{Verdict::Redirect, ours};
    }
    if (offline && !local(scheme)) {
        return {Verdict::Block, {}};
    }
    return {};
}

std::optional<Resource> resourceOf(const QUrl& url) {
    if (url.scheme().toLower() != QLatin1String(kScheme) || !isGameHost(url.host())) {
        return std::nullopt;
    }
    QString path = url.path();
    if (path.isEmpty() || path.endsWith(QLatin1Char('/'))) {
        path += QStringLiteral("index.html");
    }
    // QUrl::path() decodes percent signs, so "%2e%2e" is seen here as "..". A harmless name with
    // two dots in a row is refused too.
    if (!path.startsWith(QLatin1Char('/')) || path.contains(QLatin1String("..")) || path.contains(QLatin1Char('\\'))) {
        return std::nullopt;
    }
    QByteArray mime;
    if (path.endsWith(QLatin1String(".html"))) {
        mime = "text/html";
    } else if (path.endsWith(QLatin1String(".css"))) {
        mime = "text/css";
    } else if (path.endsWith(QLatin1String(".png"))) {
        mime = "image/png";
    } else {
        return std::nullopt;
    }
    // Every site dresses in the game's one style sheet.
    if (path == QLatin1String("/style.css")) {
        return Resource{QStringLiteral(":/sites/style.css"), mime};
    }
    // The host names the folder: "/news/" on a site is read from ":/sites/<host>/news/index.html".
    // Resource names are case-sensitive, hence the lowered host.
    return Resource{QStringLiteral(":/sites/") + url.host().toLower() + path, mime};
}

}  // namespace zorb::ui::sites
