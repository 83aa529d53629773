#pragma once

#include <array>

namespace zorb::learning {

// The offers of the education screen, in screen order: six higher educations, five courses and the gym.
struct EducationOffer {
    const char* image;
    const char* label;
    const char* caption;
    int startFee;
    int monthlyFee;
    int days;  // 0 for the gym, which never ends
    int experience;
};

inline constexpr std::array<EducationOffer, 12> kEducationOffers{{
    {"Image1", "Label1", "Медицин. образование", 500, 100, 180, 150},
    {"Image2", "Label2", "Технич. образование", 1000, 300, 180, 150},
    {"Image3", "Label3", "Экономич. образование", 700, 200, 180, 150},
    {"Image4", "Label4", "Архитект. образование", 750, 225, 180, 150},
    {"Image5", "Label5", "Лингвист. образование", 700, 115, 180, 150},
    {"Image6", "Label6", "Юридич. образование", 600, 150, 180, 150},
    {"Image7", "Label9", "Курсы вождения", 300, 25, 90, 100},
    {"Image8", "Label10", "Курсы кройки и шитья", 300, 50, 120, 100},
    {"Image9", "Label11", "Музыкальные курсы", 400, 75, 240, 100},
    {"Image10", "Label12", "Курсы астрономии", 250, 75, 180, 100},
    {"Image11", "Label13", "Курсы подг. к экзаменам", 450, 90, 270, 100},
    {"Image12", "Label14", "Спортивный зал", 300, 100, 0, 100},
}};

// Offers 1 to 11 count their days down in `koldnei`.
inline constexpr int kCountedOffers = 11;

}  // namespace zorb::learning
