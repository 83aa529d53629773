#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/World.h"
#include "state/GameState.h"

// What the player can develop on his own, and the languages he writes it in.
namespace zorb::projects {

// A project of one of the two lists. The time text is what the screen shows; the project really takes
// the days that `100 / days` percent a day needs to pass 99, which for the long games is 50.
struct Project {
    std::string_view item;      // its row in the list
    std::string_view timeText;  // "Время разработки: …"
    int experience;             // the experience needed to start it
    int days;                   // `denraz`
    int price;                  // `dengiproekt`, in dollars
};

// Programs (ListBox3), in list order.
inline constexpr std::array<Project, 13> kPrograms{{
    {"Калькулятор", "Время разработки: 3 дня", 100, 3, 2},
    {"Ежедневник", "Время разработки: 5 дней", 250, 5, 3},
    {"Часы", "Время разработки: 5 дня", 400, 5, 5},
    {"Текстовый редактор", "Время разработки: 8 дней", 500, 8, 10},
    {"Медиапроигрыватель", "Время разработки: 10 дней", 750, 10, 15},
    {"Почтовый редактор", "Время разработки: 13 дней", 1000, 13, 20},
    {"Браузер", "Время разработки: 15 дней", 1250, 15, 25},
    {"Операционная система", "Время разработки: 20 дней", 1500, 20, 35},
    {"Игра \"LoveCraft\"", "Время разработки: 25 дней", 2000, 25, 50},
    {"Игра \"The Valley of Happy\"", "Время разработки: 30 дней", 2500, 30, 60},
    {"Игра \"Anti-Counter\"", "Время разработки: 35 дней", 3500, 35, 70},
    {"Игра \"Boom4!\"", "Время разработки: 42 дней", 5000, 42, 85},
    {"Игра \"The Tarn City\"", "Время разработки: 50 дней", 6500, 50, 100},
}};

namespace detail {

// Texts joined at compile time, kept in static storage.
template <const std::string_view&... Parts>
struct Joined {
    static constexpr std::array<char, (Parts.size() + ... + 0)> kChars = [] {
        std::array<char, (Parts.size() + ... + 0)> chars{};
        std::size_t n = 0;
        for (std::string_view part : {Parts...}) {
            for (char c : part) {
                chars[n++] = c;
            }
        }
        return chars;
    }();
    static constexpr std::string_view kText{kChars.data(), kChars.size()};
};

inline constexpr std::string_view kSiteBuilding = "Создание сайта \"";
inline constexpr std::string_view kQuote = "\"";

}  // namespace detail

// The two sites the player can build: the game's own and its maker's.
inline constexpr std::string_view kGameSiteItem =
    detail::Joined<detail::kSiteBuilding, world::kGameSite, detail::kQuote>::kText;
inline constexpr std::string_view kMakerSiteItem =
    detail::Joined<detail::kSiteBuilding, world::kMakerSite, detail::kQuote>::kText;

// Web programs (ListBox4), in list order: the figures of the first eleven programs under their own names.
inline constexpr std::array<Project, 11> kWebPrograms = [] {
    constexpr std::array<std::string_view, 11> items{
        "Гостевая книга",
        kGameSiteItem,
        "Чат",
        "Форум",
        "Интернет-магазин",
        "Интернет-библиотека",
        "Создание интернет-портала",
        kMakerSiteItem,
        "Онлайн-игра \"Политическая баталия\"",
        "Онлайн-игра \"Куб\"",
        "Онлайн-игра \"Ультрима Оффлайн\"",
    };
    std::array<Project, 11> web{};
    for (std::size_t i = 0; i < web.size(); ++i) {
        web[i] = kPrograms[i];
        web[i].item = items[i];
    }
    return web;
}();

// A language the player may write in, and the skill flag of the training screen that says he has learned it
// (1 = learned).
struct Language {
    std::string_view name;
    decltype(GameState::obuzprog) GameState::*skills;
    int flag;
};

// ListBox1, in list order; starting checks the languages in this order, then the web ones.
inline constexpr std::array<Language, 4> kProgrammingLanguages{{
    {"QuickBasic", &GameState::obuzprog, 2},
    {"TurboPascal", &GameState::obuzprog, 4},
    {"C++", &GameState::obuzprog, 6},
    {"Delphi", &GameState::obuzprog, 7},
}};

// ListBox2, in list order.
inline constexpr std::array<Language, 4> kWebLanguages{{
    {"PHP", &GameState::obuzweb, 4},
    {"Java", &GameState::obuzweb, 5},
    {"JavaScript", &GameState::obuzweb, 6},
    {"Perl", &GameState::obuzweb, 7},
}};

}  // namespace zorb::projects
