#pragma once

#include <array>
#include <string_view>

// The player's own web site: the hosting services it can live on, and the improvements it can be given.
namespace zorb::internet {

// A free hosting service costs nothing and leaves the site's ratings and space as they are.
struct FreeHosting {
    std::string_view name;
};

// A paid one charges at once and every month and starts the site with its own ratings and space.
struct PaidHosting {
    std::string_view name;
    int price;    // $ at creation
    int monthly;  // $ added to the monthly charges for good
    int popularity;
    int design;
    int space;  // MB, total and free
    // The price panel while the service is chosen.
    std::string_view priceText;
    std::string_view monthlyText;
    std::string_view spaceText;
};

inline constexpr std::string_view kFreePrompt = "Бесплатный хостинг";
inline constexpr std::string_view kPaidPrompt = "Платный хостинг";

inline constexpr std::array<FreeHosting, 2> kFreeHosting{{{"Narod"}, {"Newmail"}}};

inline constexpr std::array<PaidHosting, 3> kPaidHosting{{
    {"Agava", 15, 10, 10, 25, 200, "Стоимость: 15$", "Стоимость в месяц: 10$", "Места на сайте: 0MB"},
    {"EuroHoster", 20, 8, 15, 25, 200, "Стоимость: 20$", "Стоимость в месяц: 8$", "Места на сайте: 0MB"},
    {"O-Hoster", 10, 20, 8, 25, 200, "Стоимость: 10$", "Стоимость в месяц: 20$", "Места на сайте: 0MB"},
}};

// The rows of the two lists as the window declares them.
inline constexpr std::string_view kFreeHostingRows = "Narod|Newmail";
inline constexpr std::string_view kPaidHostingRows = "Agava|EuroHoster|O-Hoster";

// Whether `rows` lists exactly the services of `list`, in order.
template <class Service, std::size_t N>
constexpr bool rowsList(std::string_view rows, const std::array<Service, N>& list) {
    std::string_view rest = rows;
    for (std::size_t i = 0; i < N; ++i) {
        if (rest.substr(0, list[i].name.size()) != list[i].name) {
            return false;
        }
        rest.remove_prefix(list[i].name.size());
        if (i + 1 < N) {
            if (rest.empty() || rest.front() != '|') {
                return false;
            }
            rest.remove_prefix(1);
        }
    }
    return rest.empty();
}
static_assert(rowsList(kFreeHostingRows, kFreeHosting));
static_assert(rowsList(kPaidHostingRows, kPaidHosting));

// What an improvement does besides its costs and gains.
enum class Extra {
    None,
    Counter,  // installs the visitor counter and shows it
    Update,   // sets the last-update date
};

// An improvement of the site: a picture button, shown once the site exists.
struct Improvement {
    const char* image;
    const char* label;
    const char* caption;
    // The price panel while the pointer is over it.
    std::string_view priceText;
    std::string_view monthlyText;
    std::string_view spaceText;
    int price;        // $
    int spaceNeeded;  // MB of free space it asks for
    int spaceUsed;    // MB of free space it takes; negative gives free space
    int spaceAdded;   // MB added to the site's total space
    int monthly;      // $ added to the monthly charges for good
    int experience;
    int popularity;   // percent points, the rating capped at 100
    int design;       // percent points, the rating capped at 100
    Extra extra;
};

inline constexpr std::array<Improvement, 7> kImprovements{{
    {"Image2", "Label4", "Поставить счетчик", "Стоимость: 15$", "Стоимость в месяц: 5$",
     "Места на сайте: 0MB", 15, 5, 0, 0, 5, 5, 5, 1, Extra::Counter},
    {"Image7", "Label10", "PHP-движок", "Стоимость: 15$", "Стоимость в месяц: 10$", "Места на сайте: 20MB",
     15, 20, 20, 0, 10, 10, 10, 15, Extra::None},
    {"Image8", "Label11", "Рекламная компания", "Стоимость: 100$", "Стоимость в месяц: 50$",
     "Места на сайте: 1MB", 100, 1, 1, 0, 50, 20, 15, 0, Extra::None},
    {"Image9", "Label12", "Дополнительное место", "Стоимость: 5$", "Стоимость в месяц: 0$",
     "Места на сайте: +5MB", 5, 5, -5, 5, 0, 1, 0, 0, Extra::None},
    {"Image10", "Label13", "Платный дизайн", "Стоимость: 200$", "Стоимость в месяц: 5$",
     "Места на сайте: 50MB", 200, 50, 50, 0, 5, 25, 5, 60, Extra::None},
    {"Image11", "Label14", "Обновить сайт", "Стоимость: 35$", "Стоимость в месяц: 0$", "Места на сайте: 10MB",
     35, 10, 10, 0, 0, 5, 5, 15, Extra::Update},
    {"Image12", "Label15", "Набор примочек", "Стоимость: 500$", "Стоимость в месяц: 15$",
     "Места на сайте: 200MB", 500, 200, 200, 0, 15, 35, 75, 30, Extra::None},
}};

// The counter's numbers end at one edge: a number of one digit stands at this left, and each further digit
// moves it one digit's width to the left.
inline constexpr int kCounterOnes = 417;
inline constexpr int kCounterDigitWidth = 4;

}  // namespace zorb::internet
