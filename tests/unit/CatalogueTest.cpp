/*
 * Checks the hardware catalogue as plain data, without starting a game. The catalogue is a list of
 * categories, each holding brands, each holding models in a fixed order. A model's level is not
 * looked up by name: levelOf works it out from the model's place and the length of its list, so
 * inserting, removing or reordering a model can change the level of its neighbours. The tests
 * therefore pin the level rule first, then the size and ends of the lists, and finally a few
 * entries whose names or prices are easy to spoil by tidying.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "hardware/Catalogue.h"

namespace zorb {
namespace {

using hardware::catalogue;
using hardware::levelOf;

// The levels of the models of a list of N, in list order.
const std::vector<std::vector<int>> kLevelsByLength{
    {1},
    {1, 2},
    {1, 2, 3},
    {1, 1, 2, 3},
    {1, 1, 2, 2, 3},
    {1, 1, 2, 2, 3, 3},
    {1, 1, 1, 2, 2, 3, 3},
    {1, 1, 1, 2, 2, 2, 3, 3},
    {1, 1, 1, 2, 2, 2, 3, 3, 3},
    {1, 1, 1, 1, 2, 2, 2, 3, 3, 3},
    {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3},
    {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
    {1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
};

// Goes through each pair of place and length up to 13, the longest list in the catalogue. The
// expected rows split a list into three groups as evenly as possible, with leftovers going to the
// lower levels first: 13 models give 5, 4 and 4, while 8 give 3, 3 and 2.
TEST(CatalogueTest, AModelsLevelFollowsFromItsPlaceAndItsListsLength) {
    for (std::size_t length = 1; length <= kLevelsByLength.size(); ++length) {
        for (std::size_t position = 0; position < length; ++position) {
            // Places count from 0 but lengths from 1, hence the length - 1 for the row. Place 3 of
            // 7 reads the fourth entry of the seventh row, which is level 2.
            EXPECT_EQ(levelOf(static_cast<int>(position), static_cast<int>(length)),
                      kLevelsByLength[length - 1][position])
                << "model " << position << " of " << length;
        }
    }
}

// The first and the last model of every brand's list: category, brand, its menu text, the list's length,
// the first model and its price, the last model with its price and level.
struct ListEnds {
    // Category and brand are zero-based positions in the catalogue, not identifiers. Moving a
    // category or a brand means renumbering the rows here.
    int category;
    int brand;
    const char* menu;
    // The length also feeds levelOf, so a wrong value here would make the level check meaningless;
    // the test compares it with the real list first.
    int length;
    const char* first;
    int firstPrice;
    const char* last;
    int lastPrice;
    // This is 3 wherever a list has at least three models. A list of two stops at level 2, as with
    // EliteGroup, because its third group is empty.
    int lastLevel;
};

// One row for each brand, 71 in all, in catalogue order. A new brand needs a row here, and a model
// added at either end of a list changes that brand's row. A model added in the middle changes the
// length, and possibly the last level.
const ListEnds kListEnds[] = {
    {0, 0, "EliteGroup", 2, "EliteGroup K7S5A Pro", 30, "EliteGroup K7VTA3", 40, 2},
    {0, 1, "SiS", 5, "SiS645", 10, "SiS815EP", 50, 3},
    {0, 2, "ASUS", 4, "ASUS A7VL", 30, "ASUS P4C800 Deluxe P4", 200, 3},
    {0, 3, "BioStar", 3, "BioStar P4SFA", 35, "BioStar M7NCD", 70, 3},
    {0, 4, "Epox", 7, "Epox 49EA9I", 25, "Epox 8RDAE", 75, 3},
    {0, 5, "Gigabyte", 8, "Gigabyte GA-8S648", 37, "Gigabyte GA-8IR2004", 75, 3},
    {0, 6, "MicroStar", 2, "MicroStar KT6 Delta-LSR", 50, "MicroStar 875Neo-FIS2R", 65, 2},
    {0, 7, "VIA", 2, "VIA KT400", 50, "VIA KT600", 70, 2},
    {0, 8, "Прочее", 8, "ASRock K7VM2", 40, "MSI K7N2V-L", 120, 3},
    {1, 0, "Intel Pentium", 12, "Intel Pentium 166MZ", 10, "Intel Pentium 3200MZ", 180, 3},
    {1, 1, "Celeron", 7, "Celeron 1100MZ", 40, "Celeron 2400MZ", 120, 3},
    {1, 2, "Intel Pentium4 HT-TECH", 4, "Intel Pentium4 HT-TECH 3500MZ", 280, "Intel Pentium4 HT-TECH 5000MZ", 550, 3},
    {1, 3, "Duron", 9, "Duron 700MZ", 40, "Duron 2000MZ", 140, 3},
    {1, 4, "Athlon", 5, "Athlon 1700+", 60, "Athlon 3000+", 175, 3},
    {1, 5, "AthlonXP", 5, "AthlonXP 1700+", 85, "AthlonXP 4000+ Barton", 280, 3},
    {2, 0, "Обычная", 4, "8 MB", 5, "64 MB", 35, 3},
    {2, 1, "DDR", 4, "128 MB DDR", 50, "1024 MB DDR", 160, 3},
    {2, 2, "SDRAM", 4, "128 MB SDRAM", 45, "1024 MB SDRAM", 140, 3},
    {3, 0, "Первые модели", 3, "4 MB", 5, "16 MB", 20, 3},
    {3, 1, "Ge Force 2 MX", 6, "Ge Force 2 MX 200 - 32 MB", 20, "Ge Force 2 MX 440SE - 64 MB", 60, 3},
    {3, 2, "ATI Radeon", 13, "ATI Radeon 7000 32MB", 40, "ATI Radeon 9800SE 256MB", 250, 3},
    {3, 3, "Ge Force 4 MX", 2, "Ge Force4 MX440 64 MB", 70, "Ge Force4 MX460 128 MB", 130, 2},
    {3, 4, "Ge ForceFX", 5, "Ge ForceFX5200 64MB", 52, "Ge ForceFX5900 256MB", 240, 3},
    {4, 0, "IBM", 4, "14\"IBM", 25, "17\"IBM G78(плоский)", 65, 3},
    {4, 1, "Sony", 13, "14\"Sony", 180, "Sony SDM-HX93B 19\" LCD", 610, 3},
    {4, 2, "LG", 12, "LG Studioworks 500E(15\")", 75, "LG L1810B 18\" LCD", 420, 3},
    {4, 3, "Samtron", 4, "Samtron 56E(15\")", 95, "17\"Samtron76BDF", 160, 3},
    {4, 4, "Samsung", 13, "Samsung 753S(17\")", 85, "Samsung SM 193T(19\") LCD", 340, 3},
    {4, 5, "Dell", 2, "17\"Dell", 140, "Dell 21\"", 270, 2},
    {4, 6, "Philips", 5, "CRT 17\" Philips107T50", 90, "Philips 170 S4(17\") LCD", 260, 3},
    {4, 7, "Prestigio", 3, "Prestigio P151 15\" LCD", 180, "Prestigio P173 17\" LCD", 290, 3},
    {5, 0, "Creative", 5, "Creative Sound Blaster", 10, "Creative Audigy2", 230, 3},
    {6, 0, "Seagate", 7, "Seagate 20GB", 10, "Seagate 160GB", 140, 3},
    {6, 1, "Maxtor", 8, "Maxtor 20GB", 20, "Maxtor 160GB", 140, 3},
    {6, 2, "Samsung", 7, "Samsung 20GB", 20, "Samsung 160GB", 180, 3},
    {7, 0, "3COM", 5, "3COM 10", 15, "3COM 3C905CX-NM", 55, 3},
    {7, 1, "Acorp", 2, "Acorp 10", 20, "Acorp 100", 30, 2},
    {7, 2, "SuperCom", 2, "SuperCom EP-320-X-S1", 20, "SuperCom EP-428X", 35, 2},
    {7, 3, "Genius", 3, "Genius GF-100-TXR", 20, "Genius 100", 40, 3},
    {8, 0, "Acorp", 3, "Acorp 28.8K", 20, "Acorp M56-EMSF-2(56K)", 50, 3},
    {8, 1, "ZyXEL", 6, "ZyXEL Omni 56K", 40, "ZyXEL U-336S(56K)", 70, 3},
    {8, 2, "Genius", 3, "Genius 56K", 40, "Genius GM56E-V(56K)", 70, 3},
    {8, 3, "Прочее", 3, "Pentagram Dark 56K", 42, "PairGain xDSL 112K", 110, 3},
    {9, 0, "Mustek", 3, "Mustek ScanExpress 1200UB+", 50, "Mustek Bear Paw A4", 90, 3},
    {9, 1, "Epson", 3, "Epson Perfection 660", 60, "Epson Perfection 1660", 140, 3},
    {9, 2, "HP", 4, "HP ScanJet 1200", 90, "HP ScanJet 4600", 210, 3},
    {10, 0, "Лазерные", 7, "Xerox Phaser 5400 A3", 350, "Xerox Phaser 5400", 2200, 3},
    {10, 1, "Струйные", 7, "Lexmark Z602 A4", 130, "Canon BJC-55", 370, 3},
    {10, 2, "Матричные", 5, "Epson LX-300+", 90, "Epson FX-890", 240, 3},
    {11, 0, "Genius", 4, "Genius 2Kol", 5, "Genius 5.1", 90, 3},
    {11, 1, "Creative", 4, "Creative 2Kol", 15, "Creative 5.1", 120, 3},
    {11, 2, "MicroLab", 4, "MicroLab 2Kol", 10, "MicroLab M1000B 5.1", 110, 3},
    {11, 3, "Sven", 4, "Sven 2Kol", 13, "Sven 5.1", 125, 3},
    {12, 0, "A4Tech", 3, "A4Tech-M1", 10, "A4Tech-M3 Gold", 40, 3},
    {12, 1, "Genius", 3, "Genius M1", 13, "Genius COMFY KB21E", 31, 3},
    {12, 2, "Logitech", 3, "Logitech Original", 8, "Logitech Cordless kbd", 26, 3},
    {13, 0, "Logitech", 3, "Logitech mouse Original", 10, "Logitech R45", 30, 3},
    {13, 1, "A4Tech", 3, "A4Tech 3D Swop-25", 10, "A4Tech Optical", 40, 3},
    {13, 2, "Genius", 3, "Genius Easy", 15, "Genius G4 Radio-optical", 60, 3},
    {14, 0, "Разные", 7, "Web-cam Genius A1W", 60, "Web-cam Fuji 57F2D", 165, 3},
    {15, 0, "LG", 3, "LG 8X", 10, "LG 52X", 30, 3},
    {15, 1, "ASUS", 3, "ASUS 8X", 10, "ASUS 52X", 25, 3},
    {15, 2, "Sony", 3, "Sony 8X", 9, "Sony 52X", 21, 3},
    {16, 0, "Sony", 3, "Sony 8X", 20, "Sony 48X", 40, 3},
    {16, 1, "LG", 3, "LG 8X", 30, "LG 48X", 50, 3},
    {16, 2, "Nec", 3, "Nec 8X", 65, "Nec ND2500", 155, 3},
    {17, 0, "Разных производителей", 7, "Genius VideoCam", 50, "Canon EOS 300D", 1300, 3},
    {18, 0, "Разной емкости", 5, "Flash card 16MB", 15, "Flash card 256MB", 60, 3},
    {19, 0, "Разное", 5, "BASF 1.44MB", 4, "Panasonic 1.44MB", 12, 3},
    {20, 0, "Разные фирмы", 3, "Sven NormalMIC", 10, "Trust Standart", 20, 3},
    {21, 0, "Разных форм", 7, "ChiefTec miditower DAO1WD", 30, "DTK WT-PT073W", 80, 3},
};

// Counts the whole catalogue first, then compares the ends of each list. The totals guard what the
// rows cannot: a brand left out of the table shows up as a difference between the counted lists
// and the number of rows.
TEST(CatalogueTest, EveryListHasItsModelsInOrder) {
    int lists = 0;
    int models = 0;
    for (const hardware::Category& category : catalogue()) {
        lists += static_cast<int>(category.brands.size());
        for (const hardware::Brand& brand : category.brands) {
            models += static_cast<int>(brand.models.size());
        }
    }
    EXPECT_EQ(catalogue().size(), 22u);
    EXPECT_EQ(lists, static_cast<int>(std::size(kListEnds)));
    // Equals the sum of the length column, so adding or removing a model means changing both this
    // total and its brand's row.
    EXPECT_EQ(models, 349);
    for (const ListEnds& e : kListEnds) {
        // Puts the brand's menu text into any failure below, since the rows share the same checks.
        SCOPED_TRACE(e.menu);
        const hardware::Brand& brand = catalogue()[e.category].brands[e.brand];
        EXPECT_EQ(brand.menu, e.menu);
        // Must hold before the lines below: front and back of an empty list are undefined. Being
        // an assertion, it also ends the test at the first wrong length, leaving later rows
        // unchecked.
        ASSERT_EQ(static_cast<int>(brand.models.size()), e.length);
        EXPECT_EQ(brand.models.front().name, e.first);
        EXPECT_EQ(brand.models.front().price, e.firstPrice);
        EXPECT_EQ(brand.models.back().name, e.last);
        EXPECT_EQ(brand.models.back().price, e.lastPrice);
        // The last model sits at place length - 1: for Celeron's 7 models that is place 6, level
        // 3.
        EXPECT_EQ(levelOf(e.length - 1, e.length), e.lastLevel);
    }
}

// Headings work as keys, so two equal ones would leave one category out of reach of the lookup.
TEST(CatalogueTest, HeadingsTellTheCategoriesApart) {
    std::set<std::string_view> headings;
    for (const hardware::Category& category : catalogue()) {
        // Inserting into a set reports false when the value is already there, which is how a
        // repeated heading is caught.
        EXPECT_TRUE(headings.insert(category.heading).second) << category.heading;
        // Compares addresses, not contents: the lookup must return the catalogue's own entry, and
        // the catalogue must be the same object on each call.
        EXPECT_EQ(hardware::categoryByHeading(category.heading), &category);
        // Nine is the limit for brands in one category, and the first category already reaches it,
        // so a tenth brand there fails here.
        EXPECT_LE(category.brands.size(), 9u);
    }
    // An unknown heading gives a null pointer, so callers have to check the result before using
    // it.
    EXPECT_EQ(hardware::categoryByHeading("Процессоры линейки"), nullptr);
}

// Guards entries that look like mistakes but are part of the data. Two Maxtor models share a name
// and differ in price, so a name does not identify a model within its brand; its place does.
TEST(CatalogueTest, NamesAreKeptAsTheShopWritesThem) {
    const hardware::Brand& maxtor = catalogue()[6].brands[1];
    ASSERT_EQ(maxtor.menu, "Maxtor");
    EXPECT_EQ(maxtor.models[4].name, "Maxtor 80GB");
    EXPECT_EQ(maxtor.models[5].name, "Maxtor 80GB");
    EXPECT_EQ(maxtor.models[4].price, 60);
    EXPECT_EQ(maxtor.models[5].price, 80);
    // A list of 8 splits into 3, 3 and 2, so places 3 to 5 are level 2 and both namesakes get the
    // same level.
    EXPECT_EQ(levelOf(4, 8), 2);
    EXPECT_EQ(levelOf(5, 8), 2);

    const hardware::Brand& ibm = catalogue()[4].brands[0];
    // The inch mark is part of the name and may stand before the brand or at the end, so a name
    // cannot be split at a fixed point.
    EXPECT_EQ(ibm.models[0].name, "14\"IBM");
    const hardware::Brand& dell = catalogue()[4].brands[5];
    EXPECT_EQ(dell.models[1].name, "Dell 21\"");

    // A later model may cost less and still be of a higher level.
    const hardware::Brand& radeon = catalogue()[3].brands[2];
    EXPECT_EQ(radeon.models[9].name, "ATI Radeon 9200SE 128MB");
    EXPECT_EQ(radeon.models[9].price, 155);
    // With 13 models the groups are places 0 to 4, 5 to 8 and 9 to 12. Places 8 and 9 lie on
    // either side of the last border, and price plays no part in it.
    EXPECT_EQ(levelOf(9, 13), 3);
    EXPECT_EQ(levelOf(8, 13), 2);
}

}  // namespace
}  // namespace zorb
