#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include <QApplication>
#include <QTimer>

#include "ui/GameUi.h"
#include "ui/PictureCache.h"

namespace {

// The program writes to its standard streams with the C library: the C++ streams would set up their locales at
// every start, for the few lines a refused command line or --help prints.
void usage(std::FILE* out) {
    std::fputs("Использование: zorbatik [--record ФАЙЛ] [--quit-when-shown] [параметры Qt]\n"
           "Зорбатик v2.0: жизнь и карьера юного компьютерщика.\n"
           "\n"
           "  --record ФАЙЛ      записывать всю игру в ФАЙЛ сценарием, который zorbatik-script\n"
           "                     проигрывает до той же игры; файл пишется по ходу игры\n"
           "  --quit-when-shown  выйти, как только окно настроек игры показано на экране\n"
           "  -h, --help         показать эту справку и выйти\n"
           "      --version      показать версию и выйти\n"
           "\n"
           "Параметры Qt (-platform, -display, -style и другие) передаются Qt.\n",
               out);
}

// What a refused command line tells on standard error, after what was wrong with it.
void refuse(std::string_view why, std::string_view arg) {
    std::fprintf(stderr, "zorbatik: %.*s «%.*s»\nСправка о параметрах: zorbatik --help\n",
                 static_cast<int>(why.size()), why.data(), static_cast<int>(arg.size()), arg.data());
}

// Qt's own options, that QApplication takes out of the command line itself. They are told apart before
// the application connects to the display, so a wrong option is reported even where there is none.
constexpr std::array<std::string_view, 11> kQtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry",
    "qwindowgeometry", "qwindowtitle", "qwindowicon", "style", "stylesheet"};
constexpr std::array<std::string_view, 6> kQtFlags{"reverse", "nograb", "dograb", "sync", "widgetcount",
                                                   "session"};

enum class Arguments { Run, Help, Version, Wrong };

struct Options {
    bool quitWhenShown = false;
    std::string record;  // the file a recording of the session goes to, empty for none
};

Arguments readArguments(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--quit-when-shown") {
            options.quitWhenShown = true;
            continue;
        }
        if (arg == "--record" || arg.starts_with("--record=")) {
            if (arg == "--record") {
                if (i + 1 >= argc) {
                    refuse("нет значения у параметра", arg);
                    return Arguments::Wrong;
                }
                options.record = argv[++i];
            } else {
                options.record = std::string(arg.substr(std::string_view("--record=").size()));
            }
            if (options.record.empty()) {
                refuse("нет значения у параметра", arg);
                return Arguments::Wrong;
            }
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            return Arguments::Help;
        }
        if (arg == "--version") {
            return Arguments::Version;
        }
        std::string_view name = arg;
        if (name.starts_with("--")) {
            name.remove_prefix(2);
        } else if (name.starts_with("-")) {
            name.remove_prefix(1);
        } else {
            refuse("лишний аргумент", arg);
            return Arguments::Wrong;
        }
        bool joined = false;
        if (auto equals = name.find('='); equals != std::string_view::npos) {
            name = name.substr(0, equals);
            joined = true;
        }
        bool withValue = false;
        for (std::string_view option : kQtOptionsWithValue) {
            withValue = withValue || option == name;
        }
        bool flag = false;
        for (std::string_view option : kQtFlags) {
            flag = flag || option == name;
        }
        if (withValue && !joined) {
            if (i + 1 >= argc) {
                refuse("нет значения у параметра", arg);
                return Arguments::Wrong;
            }
            ++i;
        } else if (!withValue && !flag) {
            refuse("неизвестный параметр", arg);
            return Arguments::Wrong;
        }
    }
    return Arguments::Run;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    const Arguments arguments = readArguments(argc, argv, options);
    if (arguments == Arguments::Help) {
        usage(stdout);
        return 0;
    }
    if (arguments == Arguments::Version) {
        std::fputs("zorbatik (Зорбатик) " ZORBATIK_VERSION "\n", stdout);
        return 0;
    }
    if (arguments == Arguments::Wrong) {
        return 2;
    }

    // The recording is written as the session goes, each line as it happens.
    std::unique_ptr<std::ofstream> record;
    if (!options.record.empty()) {
        record = std::make_unique<std::ofstream>(options.record, std::ios::out | std::ios::trunc | std::ios::binary);
        if (!*record) {
            std::fprintf(stderr, "zorbatik: не удалось открыть файл для записи игры «%s»\n", options.record.c_str());
            return 2;
        }
    }

    QApplication app(argc, argv);
    zorb::ui::configureApplication();
    // Installed, the game keeps its pictures and its guide in a data folder of its own.
    zorb::ui::setInstalledFolders(zorb::ui::findInstalledFolders(QCoreApplication::applicationDirPath()));
    zorb::ui::GameUi ui(nullptr, {}, record.get());
    ui.usePlayerSettings();
    ui.start();
    if (options.quitWhenShown) {
        ui.windows().whenPainted(ui.game().mainWindow(),
                                 [] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
    }
    const int code = app.exec();
    // Nothing is left to save when the event loop ends (the game writes its files when the player saves), so
    // the program leaves at once rather than take down every window one by one; the system frees it all faster.
    std::fflush(nullptr);
    std::_Exit(code);
}
