#pragma once

#include <functional>

class QString;
class QWidget;

// What the browser module gives the internet screen: a page of the web engine inside the game's window.
// The engine is big and slow to load, so it lives in a module of its own that the window layer loads the
// first time the internet screen is shown; the game itself never links it.
namespace zorb::ui {

class WebPage {
public:
    virtual ~WebPage() = default;
    // The engine's widget, made inside the holder given to the module.
    virtual QWidget* widget() = 0;
    // Goes to an address as the player typed it, or to "about:blank".
    virtual void navigate(const QString& address) = 0;
    // Offline, no request leaves the program; the game's own sites still show.
    virtual void setOffline(bool offline) = 0;

    // Called when the engine's page process could not start or died: the page shows nothing any more.
    std::function<void()> onFailed;
};

// The module's one entry point, a C function of this name: a new page inside `holder`, or null when the
// engine cannot run.
inline constexpr char kWebPageEntry[] = "zorbatik_web_page";
using MakeWebPage = WebPage* (*)(QWidget* holder);

// The module's file name in the program's folder, as QLibrary completes it.
inline constexpr char kBrowserModule[] = "zorbatik_browser";

}  // namespace zorb::ui
