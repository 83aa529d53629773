/*
 * Sorts an address or a load error into a Failure, and turns that Failure into a finished HTML
 * page in Russian. refusalOf judges an address before a load is tried and failureOf judges a load
 * that has failed; in both, an empty result means there is nothing to tell the player. The chosen
 * Failure then goes to failurePage, which takes its title, reason and advice from the small
 * helpers above it. Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "ui/browser/FailurePages.h"

#include "ui/browser/GameSites.h"

namespace zorb::ui::sites {

namespace {

// The engine's network errors that matter here, by their numbers.
enum NetError : int {
    kAborted = -3,
    kTimedOut = -7,
    kBlockedByClient = -20,
    kNetworkChanged = -21,
    kConnectionClosed = -100,
    kConnectionReset = -101,
    kConnectionRefused = -102,
    kConnectionAborted = -103,
    kConnectionFailed = -104,
    kNameNotResolved = -105,
    kInternetDisconnected = -106,
    kSslProtocolError = -107,
    kAddressInvalid = -108,
    kAddressUnreachable = -109,
    kSslVersionOrCipherMismatch = -113,
    kConnectionTimedOut = -118,
    kNameResolutionFailed = -137,
    kNetworkAccessDenied = -138,
    kInvalidUrl = -300,
    kDisallowedScheme = -301,
    kUnknownScheme = -302,
    kUnsafeRedirect = -311,
    kUnsafePort = -312,
    kInvalidResponse = -320,
    kEmptyResponse = -324,
    kResponseCodeFailure = -379,
};

// An address longer than this is cut short on the page: it is there to be recognised, not read through.
constexpr qsizetype kShownAddress = 200;

// The engine's own errors by their range: certificates, then its name look-ups.
bool certificate(int error) {
    // Both ends count: -200 and -299 are certificate errors, while -300 is kInvalidUrl and has to
    // reach the switch in failureOf.
    return error <= -200 && error >= -299;
}
bool nameLookUp(int error) {
    // The two look-up errors outside this range, -105 and -137, are named in the switch of
    // failureOf and end as the same UnknownSite.
    return error <= -800 && error >= -899;
}

// The switch has no default label, so a compiler that checks enum switches can point out a Failure
// added later without a sentence. Other leaves the switch for the general sentence at the end.
QString reasonOf(Failure failure, int error) {
    switch (failure) {
    case Failure::Offline:
        return QStringLiteral(
            "Вы выбрали автономную работу: браузер не выходит в сеть и показывает только "
            "сайты, которые есть в самой игре.");
    case Failure::NoSuchPage:
        return QStringLiteral("На этом сайте нет такой страницы.");
    case Failure::NotAnAddress:
        return QStringLiteral("Это не адрес сайта. Адрес выглядит так: www.zorbatik.example.");
    case Failure::UnknownSite:
        return QStringLiteral("Сайт с таким именем не найден.");
    case Failure::NoNetwork:
        return QStringLiteral("Компьютер не подключён к сети.");
    case Failure::Refused:
        return QStringLiteral("Сайт не принимает соединений.");
    case Failure::TimedOut:
        return QStringLiteral("Сайт не ответил вовремя.");
    case Failure::ConnectionLost:
        return QStringLiteral("Связь с сайтом оборвалась.");
    case Failure::Insecure:
        return QStringLiteral(
            "Защищённое соединение с сайтом не удалось установить: ему нельзя доверять.");
    case Failure::Unsupported:
        return QStringLiteral("Браузер не открывает адреса такого вида.");
    case Failure::SiteError:
        // A positive error is an HTTP status and is named, so 503 gives "ошибкой 503".
        // kResponseCodeFailure also arrives here as SiteError, but -379 would mean nothing to the
        // player, so the number is left out.
        return error > 0 ? QStringLiteral("Сайт ответил ошибкой %1.").arg(error)
                         : QStringLiteral("Сайт ответил ошибкой.");
    case Failure::Other:
        break;
    }
    return QStringLiteral("Страницу не удалось загрузить.");
}

QString adviceOf(Failure failure) {
    switch (failure) {
    case Failure::Offline:
        return QStringLiteral("Чтобы открыть её, нажмите «OK» ещё раз и выберите просмотр онлайн.");
    case Failure::UnknownSite:
    case Failure::NoSuchPage:
        return QStringLiteral("Проверьте адрес.");
    case Failure::NoNetwork:
        return QStringLiteral("Проверьте подключение к сети и попробуйте ещё раз.");
    case Failure::Refused:
    case Failure::TimedOut:
    case Failure::ConnectionLost:
    case Failure::SiteError:
    case Failure::Other:
        return QStringLiteral("Попробуйте ещё раз позже.");
    case Failure::NotAnAddress:
    case Failure::Unsupported:
    case Failure::Insecure:
        break;
    }
    // An empty string tells failurePage to leave the advice paragraph out.
    return {};
}

QString failureTitle(Failure failure) {
    return failure == Failure::Offline ? QStringLiteral("Страница недоступна в автономном режиме")
                                       : QStringLiteral("Не удалось открыть страницу");
}

}  // namespace

// A relative address has no scheme to judge, so it counts as no address before the schemes are
// compared.
std::optional<Failure> refusalOf(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) {
        return Failure::NotAnAddress;
    }
    const QString scheme = url.scheme().toLower();
    // The empty page is compared as a whole address, not by its scheme: "about:blank" is tried,
    // while another "about:" address falls through to Unsupported, as "mailto:" and "file:" do.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
        scheme == QLatin1String(kScheme) || scheme == QLatin1String("data") ||
        url == QUrl(QStringLiteral("about:blank"))) {
        return std::nullopt;
    }
    return Failure::Unsupported;
}

// The order of the tests matters: aborted loads drop out first, then the game's sites are told
// apart by address, and after that the error number decides.
std::optional<Failure> failureOf(const QUrl& url, int error, bool offline) {
    if (error == kAborted || error == 0) {
        return std::nullopt;  // stopped by the player, replaced by another load, or handed to a download
    }
    // This comes before the tests of the error, so a game site gives NoSuchPage whether the load
    // ended with 404 or -20, offline or not. Both forms of the address are accepted, the game's
    // scheme and the web host.
    if (url.scheme().toLower() == QLatin1String(kScheme) || isGameHost(url.host())) {
        return Failure::NoSuchPage;
    }
    if (error > 0) {
        return Failure::SiteError;
    }
    // Offline, RequestGuard blocks web requests, and the player is told of the offline choice. The
    // same error while online has some other cause and gets the general answer.
    if (error == kBlockedByClient) {
        return offline ? Failure::Offline : Failure::Other;
    }
    if (certificate(error)) {
        return Failure::Insecure;
    }
    if (nameLookUp(error)) {
        return Failure::UnknownSite;
    }
    // The remaining errors are matched one by one; a number not listed, such as -2, becomes Other.
    switch (error) {
    case kNameNotResolved:
    case kNameResolutionFailed:
        return Failure::UnknownSite;
    case kInternetDisconnected:
    case kNetworkChanged:
    case kAddressUnreachable:
    case kNetworkAccessDenied:
        return Failure::NoNetwork;
    case kConnectionRefused:
    case kConnectionFailed:
        return Failure::Refused;
    case kTimedOut:
    case kConnectionTimedOut:
        return Failure::TimedOut;
    case kConnectionClosed:
    case kConnectionReset:
    case kConnectionAborted:
    case kInvalidResponse:
    case kEmptyResponse:
        return Failure::ConnectionLost;
    case kSslProtocolError:
    case kSslVersionOrCipherMismatch:
        return Failure::Insecure;
    case kInvalidUrl:
        return Failure::NotAnAddress;
    case kAddressInvalid:
    case kDisallowedScheme:
    case kUnknownScheme:
    case kUnsafeRedirect:
    case kUnsafePort:
        return Failure::Unsupported;
    case kResponseCodeFailure:
        return Failure::SiteError;
    default:
        return Failure::Other;
    }
}

// toDisplayString leaves out a password written into the address, so it does not appear on the
// page.
QString shownAddress(const QUrl& url) { return webUrl(url).toDisplayString(); }

QString failurePage(Failure failure, const QString& address, int error, const QString& style) {
    QString shown = address.trimmed();
    if (shown.size() > kShownAddress) {
        // Sizes count UTF-16 units, and a letter outside the basic plane takes two. If unit 199 is
        // the first half of such a pair, the cut moves back to 199 units, so that no broken half
        // stands before the ellipsis.
        const bool halfALetter = shown.at(kShownAddress - 1).isHighSurrogate();
        shown = shown.left(halfALetter ? kShownAddress - 1 : kShownAddress) + QStringLiteral("…");
    }
    const QString title = failureTitle(failure);
    QString page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"ru\">\n<head><meta charset=\"utf-8\"><title>") + title +
        QStringLiteral("</title>\n<style>\n") + style +
        QStringLiteral("</style></head>\n<body>\n<div class=\"top\"><h1>") + title +
        QStringLiteral("</h1><p>Браузер Зорбатика</p></div>\n<div class=\"main\">\n<div class=\"block\">\n");
    if (!shown.isEmpty()) {
        // The address may be whatever the player typed, so it is escaped: "a<b" is shown as
        // written instead of being read as markup. The style sheet and the fixed texts go in as
        // they are.
        page += QStringLiteral("<p class=\"address\">") + shown.toHtmlEscaped() + QStringLiteral("</p>\n");
    }
    page += QStringLiteral("<p>") + reasonOf(failure, error) + QStringLiteral("</p>\n");
    if (const QString advice = adviceOf(failure); !advice.isEmpty()) {
        page += QStringLiteral("<p>") + advice + QStringLiteral("</p>\n");
    }
    // The game's own sites keep their visitor near: their first page is one click away.
    if (const QUrl site = QUrl::fromUserInput(shown);
        failure == Failure::NoSuchPage && isGameHost(site.host())) {
        // The link is an ordinary web address with the path dropped: a missing "/old/page.html"
        // leads to "/". Following it goes through decide, which redirects it to the game's scheme.
        page += QStringLiteral("<p><a href=\"http://%1/\">Главная страница сайта</a></p>\n")
                    .arg(site.host().toLower().toHtmlEscaped());
    }
    page += QStringLiteral("</div>\n</div>\n</body>\n</html>\n");
    return page;
}

}  // namespace zorb::ui::sites
