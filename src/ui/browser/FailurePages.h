#pragma once

#include <optional>

#include <QString>
#include <QUrl>

// The browser's own pages for an address it cannot show. The engine's pages for that would speak its own
// words in its own look; the game answers in its own instead.
namespace zorb::ui::sites {

// Why a page is not shown.
enum class Failure {
    Offline,         // the player chose to browse offline
    NoSuchPage,      // one of the game world's sites has no page at that address
    NotAnAddress,    // the typed text is no web address
    Unsupported,     // an address of a kind the browser does not open
    UnknownSite,     // no site has that name
    NoNetwork,       // the computer reaches no network
    Refused,         // the site turned the connection down
    TimedOut,        // the site did not answer in time
    ConnectionLost,  // the connection broke off, or the answer made no sense
    Insecure,        // the secure connection could not be trusted
    SiteError,       // the site answered with an error and nothing to show
    Other,
};

// An address the browser does not even try: no web address at all, or one of a kind that is no site (the
// engine's own pages, the player's files, mail). Web addresses, the game's pages, pages written into the
// address itself and the empty page are tried.
std::optional<Failure> refusalOf(const QUrl& url);

// What the player should hear of a load of `url` that failed with `error` (the engine's network error, a
// negative number, or the HTTP status the site answered with): nothing where the load was stopped or handed
// over rather than failed.
std::optional<Failure> failureOf(const QUrl& url, int error, bool offline);

// The page saying so, in the game's look. `address` is shown as written, cut short if it is very long;
// `error` is the same as above; `style` is the game's style sheet, written into the page, which may stand at
// an address of the web and so cannot fetch it.
QString failurePage(Failure failure, const QString& address, int error, const QString& style);

// An address as the player would read it on such a page: the game's sites under their web addresses.
QString shownAddress(const QUrl& url);

}  // namespace zorb::ui::sites
