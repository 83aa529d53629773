#pragma once

#include <array>
#include <string_view>

#include "core/World.h"

// The hacking game's content: the tools for sale, the targets by security level, the secret way into the two
// highest levels, and the attack's actions, rewards and trojan listing.
namespace zorb::hacking {

// A hacking program for sale on Form19: its button, and the texts of the panel shown under the pointer.
struct Tool {
    const char* image;
    const char* label;
    const char* caption;  // the program's name, on its button and in the purchase message
    const char* description;
    const char* action;
    const char* priceText;
    int price;
};

inline constexpr std::array<Tool, 6> kTools{{
    {"Image1", "Label1", "Password Checker v2.1", "Описание: взломщик паролей", "Действие: подбирает пароль",
     "Цена: 500$", 500},
    {"Image2", "Label2", "NMap", "Описание: взломщик", "Действие: сканирует порты", "Цена: 500$", 500},
    {"Image3", "Label3", "HackMask", "Описание: маскировщик", "Действие: маскирует присутствие", "Цена: 500$", 500},
    {"Image4", "Label4", "Advanced HackMask", "Описание: маскировщик", "Действие: лучше маскирует", "Цена: 1000$",
     1000},
    {"Image5", "Label5", "SledPro", "Описание: маскировщик", "Действие: заметает следы", "Цена: 1000$", 1000},
    {"Image7", "Label7", "TrojanMaster", "Описание: троян-мастер", "Действие: разрабатывает трояны", "Цена: 1500$",
     1500},
}};

// The targets of each security level.
inline constexpr std::array<std::string_view, 9> kLevel1Targets{
    "Компьютер соседа",       "Компьютер сотрудника", "Компьютер ректора",
    "Компьютер школьника",    "Компьютер в институте", "Компьютер преподавателя",
    "Компьютер знакомого",    "Компьютер однокурсника", "Компьютер врага"};
inline constexpr std::array<std::string_view, 5> kLevel2Targets{
    "Главный сервер школы", "Главный сервер института", "Главный сервер комп. клуба",
    "Главный сервер организации кружков", "Главный сервер компьютерной сети"};
inline constexpr std::array<std::string_view, 9> kLevel3Targets{
    "Главный сервер сети комп. клубов",    "Главный сервер домашних комп. сетей", "Главный сервер банковской сети",
    "5-чная сеть военной организации",     "Главный сервер сети доставки",        "Главный сервер интернет-центра",
    "Главный сервер сети образования",     "Главный сервер сети обслуживания",    "Главный сервер известного хостера"};
// Web sites: the game maker's own, then the world's portals, a hosting firm, a shop, a file site, a games
// site and a news site.
inline constexpr std::array<std::string_view, 9> kLevel4Targets{
    world::kMakerSite,          "www.poisk-zorb.example",   "www.portal-zorb.example",
    "www.pochta-zorb.example",  "www.hosting-zorb.example", "www.magazin-zorb.example",
    "www.faily-zorb.example",   "www.igry-zorb.example",    "www.novosti-zorb.example"};
inline constexpr std::array<std::string_view, 5> kLevel5Targets{
    "4-чная сеть военной организации", "Сеть интернет-магазинов", "Сеть телевизионного канала", "Сеть радиоканала",
    "Главный сервер школьных сайтов"};
inline constexpr std::array<std::string_view, 9> kLevel6Targets{
    "3-чная сеть военной организации", "Сервер компьютерной компании",  "Сервер компьютерных магазинов",
    "Сеть банка \"Всемирный\"",        "Сеть банка \"Бетабанк\"",        "Сеть банка \"Национальный\"",
    "Сеть банка \"Достояние\"",        "Сеть банка \"Царский\"",         "Сеть банка \"Великий\""};
inline constexpr std::array<std::string_view, 2> kLevel7Targets{"2-чная сеть военных", "2-чная сеть государства"};
inline constexpr std::array<std::string_view, 7> kLevel8Targets{
    "1-чная сеть военных", "1-чная сеть государства", "Доступ ко спутникам", "Сеть банка \"Страна\"",
    "Сеть КГБ",            "Секретные архивы",        "Сеть Пентагона"};

// The levels that open the attack screen need the first `toolsNeeded` tools of kTools; the two highest need a
// login and a password instead (toolsNeeded 0).
inline constexpr int kScriptedLevels = 6;

// A security level on Form19: its heading, its list and the list's right-click command.
struct TargetLevel {
    int level;
    const char* heading;  // the heading label
    const char* headingText;
    const char* list;
    const char* command;  // the menu item of the list's right-click menu
    const char* commandText;
    int toolsNeeded;
    const char* missingTools;  // the message when a needed tool is not owned
    const std::string_view* targets;
    int targetCount;
};

template <std::size_t N>
constexpr TargetLevel levelOf(int level, const char* heading, const char* headingText, const char* list,
                              const char* command, const char* commandText, const char* missing,
                              const std::array<std::string_view, N>& targets) {
    return {level,       heading, headingText, list, command, commandText, level <= kScriptedLevels ? level : 0,
            missing,     targets.data(), static_cast<int>(N)};
}

inline constexpr std::array<TargetLevel, 8> kLevels{{
    levelOf(1, "Label8", "Взлом(1-ый уровень)", "ListBox1", "N2", "Взломать систему первого уровня безопасности",
            "Сначала установите Password Checker v2.1", kLevel1Targets),
    levelOf(2, "Label9", "Взлом(2-ой уровень)", "ListBox2", "N3", "Взломать систему второго уровня безопасности",
            "Сначала установите Password Checker v2.1, NMap и наберите нужное количество хакерского опыта",
            kLevel2Targets),
    levelOf(3, "Label10", "Взлом(3-ий уровень)", "ListBox3", "N4", "Взломать систему третьего уровня безопасности",
            "Сначала установите Password Checker v2.1, NMap, HackMask и наберите нужное количество хакерского "
            "опыта",
            kLevel3Targets),
    levelOf(4, "Label11", "Взлом(4-ый уровень, сайты)", "ListBox4", "N5",
            "Взломать систему четвертого уровня безопасности",
            "Сначала установите Password Checker v2.1, NMap, HackMask, Advanded HackMask и наберите нужное "
            "количество хакерского опыта",
            kLevel4Targets),
    levelOf(5, "Label12", "Взлом(5-ый уровень)", "ListBox5", "N6", "Взломать систему пятого уровня безопасности",
            "Сначала установите Password Checker v2.1, NMap, HackMask, Advanded HackMask, SledPro и наберите "
            "нужное количество хакерского опыта",
            kLevel5Targets),
    levelOf(6, "Label13", "Взлом(6-ой уровень)", "ListBox6", "N7", "Взломать систему шестого уровня безопасности",
            "Сначала установите Password Checker v2.1, NMap, HackMask, Advanded HackMask, SledPro, TrojanMaster и "
            "наберите нужное количество хакерского опыта",
            kLevel6Targets),
    levelOf(7, "Label14", "Взлом(7-ой уровень)", "ListBox7", "N8", "Взломать систему седьмого уровня безопасности",
            "", kLevel7Targets),
    levelOf(8, "Label15", "Взлом(высший уровень)", "ListBox8", "N1", "Взломать систему высшего уровня безопасности",
            "", kLevel8Targets),
}};

// The way into the two highest levels, a puzzle of the game world: a login, and a password made of the game
// maker's site, "/" and a word. Both are compared exactly, letter case included.
struct SecretAccess {
    std::string_view login;
    std::string_view site;
    std::string_view word;
};

inline constexpr SecretAccess kSecretAccess{"GrayWalker", world::kMakerSite, "Norway418"};

inline constexpr std::string_view kAccessDenied = "ACCESS DENIED!!!";

// The action buttons of the attack on Form21, in the order the script offers them. An attack of level N
// shows the first N of them.
struct AttackAction {
    const char* image;
    const char* label;
    const char* caption;
};

enum ActionIndex { kGuess, kScan, kMask, kBetterMask, kCoverTracks, kTrojan };

inline constexpr std::array<AttackAction, 6> kActions{{
    {"Image1", "Label19", "Подобрать пароль"},
    {"Image2", "Label20", "Сканировать порты"},
    {"Image3", "Label21", "Включить маскировку"},
    {"Image4", "Label22", "Включить улучш. защиту"},
    {"Image5", "Label23", "Замести следы"},
    {"Image7", "Label25", "Разработать троян"},
}};

// What breaking into a system of each level pays.
struct Reward {
    int money;
    int experience;
    const char* message;
};

inline constexpr std::array<Reward, 6> kRewards{{
    {5, 25, "Вы взломали систему первого уровня, за что получили 5$"},
    {15, 50, "Вы взломали систему второго уровня, за что получили 15$"},
    {30, 100, "Вы взломали систему третьего уровня, за что получили 30$"},
    {50, 150, "Вы взломали систему четвертого уровня, за что получили 50$"},
    {75, 250, "Вы взломали систему пятого уровня, за что получили 75$"},
    {100, 0, "Вы взломали систему шестого уровня, за что получили 100$"},
}};

// The lines of the trojan that TrojanMaster writes, one a second; two of them end with the open port.
struct TrojanLine {
    const char* text;
    bool port;
};

inline constexpr std::array<TrojanLine, 18> kTrojanListing{{
    {"program yes;", false},
    {"uses crt;", false},
    {"type t=array[1..128] of integer;", false},
    {"var i,j,port:integer;", false},
    {"a:t;", false},
    {"begin", false},
    {"clrscr;", false},
    {"scanning ports;", false},
    {"free port ", true},
    {"connect to port ", true},
    {"for i:=1 to 128 do", false},
    {"begin", false},
    {"a[i]:=windows.version;", false},
    {"end;", false},
    {"windowsdefend.destroy;", false},
    {"trojan.destroy;", false},
    {"//остальная часть программы скрыта//", false},
    {"end.", false},
}};

}  // namespace zorb::hacking
