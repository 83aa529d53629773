#pragma once

#include <optional>

#include <QByteArray>
#include <QString>
#include <QUrl>

// The game world's own web sites: the browser shows pages shipped with the game for them and never asks
// the network. Plain rules over addresses, shared by the browser module and the tests.
namespace zorb::ui::sites {

// The scheme the game's pages are served under, inside the program.
inline constexpr char kScheme[] = "zorbatik";

// Whether a host is one of the game world's sites.
bool isGameHost(const QString& host);

// The game's own address of a web address of one of its sites (http or https, any letter case): the same
// host, path and query under the game's scheme. Empty for any other address.
QUrl gameUrl(const QUrl& web);

// The web address the player knows for an address under the game's scheme (the same site over http); any
// other address as it is.
QUrl webUrl(const QUrl& url);

// What the browser loads for an address as the player typed it: "www.zorbatik.example" becomes the
// game's page, other web addresses are completed as a browser's address bar would, and a text that is no
// web address comes back as it is (no page can be loaded from it).
QUrl addressUrl(const QString& typed);

// What happens to one request of the engine.
enum class Verdict { Allow, Redirect, Block };
struct Decision {
    Verdict verdict = Verdict::Allow;
    QUrl target;  // where a redirected request goes
};
// The game's pages always load; a web request for one of its sites is sent to its page and never to the
// network; offline, nothing else goes out either.
Decision decide(const QUrl& request, bool offline);

// The page shipped with the game for an address under the game's scheme.
struct Resource {
    QString path;   // in the browser module's resources
    QByteArray mime;
};
// Empty for an unknown site, a file of a kind the sites do not have, or a path that climbs out of its site.
std::optional<Resource> resourceOf(const QUrl& url);

}  // namespace zorb::ui::sites
