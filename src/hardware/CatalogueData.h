/*
 * Holds the shop's stock as compile-time tables in three tiers: model arrays, brand arrays that
 * view them, and one category table that views the brands. Each tier takes spans over the tier
 * before it, so an array must be defined above the table that names it. A span takes its length
 * from the array, and levelOf works from that length and a model's zero-based place, so adding,
 * removing or moving a row can change the level of its neighbours. Everything is inline constexpr,
 * which gives the views static storage to point into and lets several sources include the header.
 */
#pragma once

#include "hardware/Catalogue.h"

// The catalogue's content. Only the catalogue itself and the shop's table read it directly; the rules ask
// the catalogue.
namespace zorb::hardware::data {

// The models of each brand, in list order: a model's place gives its level.
// Материнская плата: EliteGroup
inline constexpr Model kMotherboards1[] = {{"EliteGroup K7S5A Pro", 30}, {"EliteGroup K7VTA3", 40}};
// Материнская плата: SiS
inline constexpr Model kMotherboards2[] = {
    {"SiS645", 10}, {"SiS730", 20}, {"SiS735", 30}, {"SiS740", 40}, {"SiS815EP", 50}};
// Материнская плата: ASUS
inline constexpr Model kMotherboards3[] = {
    {"ASUS A7VL", 30}, {"ASUS P4V533-MX", 50}, {"ASUS Socket 478", 60}, {"ASUS P4C800 Deluxe P4", 200}};
// Материнская плата: BioStar
inline constexpr Model kMotherboards4[] = {
    {"BioStar P4SFA", 35}, {"BioStar P4TDP", 50}, {"BioStar M7NCD", 70}};
// Материнская плата: Epox
inline constexpr Model kMotherboards5[] = {{"Epox 49EA9I", 25},  {"Epox KT400", 33},  {"Epox EP-8K9A7I", 38},
                                           {"Epox 4BDA533", 45}, {"Epox BDA533", 57}, {"Epox 8K9A7I", 68},
                                           {"Epox 8RDAE", 75}};
// Материнская плата: Gigabyte
inline constexpr Model kMotherboards6[] = {{"Gigabyte GA-8S648", 37},      {"Gigabyte GA-8LD533P", 41},
                                           {"Gigabyte GA-8S650GXM-P", 44}, {"Gigabyte KM266", 51},
                                           {"Gigabyte 7VA Socket A", 60},  {"Gigabyte 7VM256", 66},
                                           {"Gigabyte GA-8IR2003", 72},    {"Gigabyte GA-8IR2004", 75}};
// Материнская плата: MicroStar
inline constexpr Model kMotherboards7[] = {{"MicroStar KT6 Delta-LSR", 50}, {"MicroStar 875Neo-FIS2R", 65}};
// Материнская плата: VIA
inline constexpr Model kMotherboards8[] = {{"VIA KT400", 50}, {"VIA KT600", 70}};
// Материнская плата: Прочее
inline constexpr Model kMotherboards9[] = {{"ASRock K7VM2", 40},
                                           {"FIC AD11", 50},
                                           {"AMD761", 55},
                                           {"JetWay i685PE", 67},
                                           {"LAN USB2.0 SATA", 75},
                                           {"MSI P4MAM-L", 90},
                                           {"Socket A Epox 8K9AI(KT 400)", 110},
                                           {"MSI K7N2V-L", 120}};
// Процессор: Intel Pentium
inline constexpr Model kProcessors1[] = {
    {"Intel Pentium 166MZ", 10},   {"Intel Pentium 300MZ", 20},   {"Intel Pentium 450MZ", 30},
    {"Intel Pentium 700MZ", 40},   {"Intel Pentium 800MZ", 50},   {"Intel Pentium 1200MZ", 60},
    {"Intel Pentium 1700MZ", 75},  {"Intel Pentium 2000MZ", 85},  {"Intel Pentium 2500MZ", 95},
    {"Intel Pentium 2700MZ", 120}, {"Intel Pentium 2900MZ", 150}, {"Intel Pentium 3200MZ", 180}};
// Процессор: Celeron
inline constexpr Model kProcessors2[] = {
    {"Celeron 1100MZ", 40}, {"Celeron 1300MZ", 50},  {"Celeron 1500MZ", 70}, {"Celeron 1700MZ", 80},
    {"Celeron 1800MZ", 90}, {"Celeron 2000MZ", 100}, {"Celeron 2400MZ", 120}};
// Процессор: Intel Pentium4 HT-TECH
inline constexpr Model kProcessors3[] = {{"Intel Pentium4 HT-TECH 3500MZ", 280},
                                         {"Intel Pentium4 HT-TECH 4000MZ", 370},
                                         {"Intel Pentium4 HT-TECH 4500MZ", 460},
                                         {"Intel Pentium4 HT-TECH 5000MZ", 550}};
// Процессор: Duron
inline constexpr Model kProcessors4[] = {{"Duron 700MZ", 40},  {"Duron 800MZ", 50},   {"Duron 1000MZ", 60},
                                         {"Duron 1200MZ", 70}, {"Duron 1300MZ", 75},  {"Duron 1400MZ", 80},
                                         {"Duron 1600MZ", 90}, {"Duron 1800MZ", 115}, {"Duron 2000MZ", 140}};
// Процессор: Athlon
inline constexpr Model kProcessors5[] = {{"Athlon 1700+", 60},
                                         {"Athlon 1900+", 85},
                                         {"Athlon 2200+", 110},
                                         {"Athlon 2500+", 140},
                                         {"Athlon 3000+", 175}};
// Процессор: AthlonXP
inline constexpr Model kProcessors6[] = {{"AthlonXP 1700+", 85},
                                         {"AthlonXP 1900+", 115},
                                         {"AthlonXP 2100+", 140},
                                         {"AthlonXP 2700+ Barton", 170},
                                         {"AthlonXP 4000+ Barton", 280}};
// Оперативная память: Обычная
inline constexpr Model kMemory1[] = {{"8 MB", 5}, {"16 MB", 10}, {"32 MB", 25}, {"64 MB", 35}};
// Оперативная память: DDR
inline constexpr Model kMemory2[] = {
    {"128 MB DDR", 50}, {"256 MB DDR", 70}, {"512 MB DDR", 120}, {"1024 MB DDR", 160}};
// Оперативная память: SDRAM
inline constexpr Model kMemory3[] = {
    {"128 MB SDRAM", 45}, {"256 MB SDRAM", 60}, {"512 MB SDRAM", 90}, {"1024 MB SDRAM", 140}};
// Видеокарта: Первые модели
inline constexpr Model kVideoCards1[] = {{"4 MB", 5}, {"8 MB", 10}, {"16 MB", 20}};
// Видеокарта: Ge Force 2 MX
inline constexpr Model kVideoCards2[] = {
    {"Ge Force 2 MX 200 - 32 MB", 20},   {"Ge Force 2 MX 400 - 32 MB", 25},
    {"Ge Force 2 MX 440SE - 32 MB", 30}, {"Ge Force 2 MX 200 - 64 MB", 40},
    {"Ge Force 2 MX 400 - 64 MB", 50},   {"Ge Force 2 MX 440SE - 64 MB", 60}};
// Видеокарта: ATI Radeon
inline constexpr Model kVideoCards3[] = {
    {"ATI Radeon 7000 32MB", 40},      {"ATI Radeon 8000 32MB", 50},     {"ATI Radeon 9000 64MB", 60},
    {"ATI Radeon 9100 64MB", 75},      {"ATI Radeon 9200 128MB", 110},   {"ATI Radeon 9600 128MB", 130},
    {"ATI Radeon 9600PRO 128MB", 140}, {"ATI Radeon 9800 128MB", 155},   {"ATI Radeon 9800PRO 128MB", 160},
    {"ATI Radeon 9200SE 128MB", 155},  {"ATI Radeon 9600XT 256MB", 210}, {"ATI Radeon 9600LE 256MB", 230},
    {"ATI Radeon 9800SE 256MB", 250}};
// Видеокарта: Ge Force 4 MX
inline constexpr Model kVideoCards4[] = {{"Ge Force4 MX440 64 MB", 70}, {"Ge Force4 MX460 128 MB", 130}};
// Видеокарта: Ge ForceFX
inline constexpr Model kVideoCards5[] = {{"Ge ForceFX5200 64MB", 52},
                                         {"Ge ForceFX5600 128MB", 90},
                                         {"Ge ForceFX5700 128MB", 98},
                                         {"Ge ForceFX5700-Ultra 256MB", 210},
                                         {"Ge ForceFX5900 256MB", 240}};
// Монитор: IBM
inline constexpr Model kMonitors1[] = {
    {"14\"IBM", 25}, {"15\"IBM", 35}, {"17\"IBM G74", 50}, {"17\"IBM G78(плоский)", 65}};
// Монитор: Sony
inline constexpr Model kMonitors2[] = {{"14\"Sony", 180},
                                       {"15\"Sony", 190},
                                       {"Sony Multiscan E530 21\"", 200},
                                       {"Sony Multiscan G520 21\"", 180},
                                       {"Sony Multiscan F520 21\"", 190},
                                       {"Sony SDM-S53H 15\" LCD", 200},
                                       {"Sony SDM-HS53L 15\" LCD", 215},
                                       {"Sony SDM-X53B 15\" LCD", 300},
                                       {"Sony SDM-S73H 17\" LCD", 350},
                                       {"Sony SDM-HX73S 17\" LCD", 400},
                                       {"Sony SDM-X73H 17\" LCD", 430},
                                       {"Sony SDM-X93H 19\" LCD", 560},
                                       {"Sony SDM-HX93B 19\" LCD", 610}};
// Монитор: LG
inline constexpr Model kMonitors3[] = {
    {"LG Studioworks 500E(15\")", 75},   {"LG17\"", 110},
    {"LG Flatron EZ T710BH(17\")", 125}, {"LG Flatron F700B(17\")", 160},
    {"LG Flatron F900B 19\"", 190},      {"LG Flatron F900P 19\"", 200},
    {"LG Flatron 566 15\" LCD", 230},    {"LG Flatron 1510S 15\" LCD", 250},
    {"LG L1715S 17\" LCD", 280},         {"LG Flatron 787LE 17\" LCD", 320},
    {"LG 1720B 17\" LCD", 360},          {"LG L1810B 18\" LCD", 420}};
// Монитор: Samtron
inline constexpr Model kMonitors4[] = {
    {"Samtron 56E(15\")", 95}, {"17\"Samtron76E", 140}, {"17\"Samtron76DF", 150}, {"17\"Samtron76BDF", 160}};
// Монитор: Samsung
inline constexpr Model kMonitors5[] = {
    {"Samsung 753S(17\")", 85},        {"Samsung SyncMaster(17\")", 135}, {"Samsung 765(17\")", 140},
    {"Samsung 757DFX", 145},           {"Samsung ST 76E(17\")", 160},     {"Samsung 957DF(19\")", 210},
    {"Samsung 959NF(19\")", 220},      {"Samsung 151(15\") LCD", 190},    {"Samsung 152V(15\") LCD", 200},
    {"Samsung 153T(15\") LCD", 210},   {"Samsung 172(17\") LCD", 240},    {"Samsung SM 173B(17\") LCD", 270},
    {"Samsung SM 193T(19\") LCD", 340}};
// Монитор: Dell
inline constexpr Model kMonitors6[] = {{"17\"Dell", 140}, {"Dell 21\"", 270}};
// Монитор: Philips
inline constexpr Model kMonitors7[] = {{"CRT 17\" Philips107T50", 90},
                                       {"Philips 15\" LCD", 170},
                                       {"Philips 150 S4(15\") LCD", 185},
                                       {"Philips 150B(15\") LCD", 195},
                                       {"Philips 170 S4(17\") LCD", 260}};
// Монитор: Prestigio
inline constexpr Model kMonitors8[] = {
    {"Prestigio P151 15\" LCD", 180}, {"Prestigio P171 17\" LCD", 270}, {"Prestigio P173 17\" LCD", 290}};
// Звуковая карта: Creative
inline constexpr Model kSoundCards1[] = {{"Creative Sound Blaster", 10},
                                         {"Creative Sound Blaster C-Media 8738", 20},
                                         {"Creative Sound Blaster Live!(5.1)", 40},
                                         {"Creative Audigy", 110},
                                         {"Creative Audigy2", 230}};
// Винчестер: Seagate
inline constexpr Model kHardDisks1[] = {{"Seagate 20GB", 10},  {"Seagate 30GB", 20}, {"Seagate 40GB", 40},
                                        {"Seagate 60GB", 55},  {"Seagate 80GB", 70}, {"Seagate 120GB", 100},
                                        {"Seagate 160GB", 140}};
// Винчестер: Maxtor
inline constexpr Model kHardDisks2[] = {{"Maxtor 20GB", 20},   {"Maxtor 30GB", 30},  {"Maxtor 40GB", 40},
                                        {"Maxtor 60GB", 50},   {"Maxtor 80GB", 60},  {"Maxtor 80GB", 80},
                                        {"Maxtor 120GB", 100}, {"Maxtor 160GB", 140}};
// Винчестер: Samsung
inline constexpr Model kHardDisks3[] = {{"Samsung 20GB", 20},  {"Samsung 30GB", 28}, {"Samsung 40GB", 45},
                                        {"Samsung 60GB", 65},  {"Samsung 80GB", 90}, {"Samsung 120GB", 130},
                                        {"Samsung 160GB", 180}};
// Сетевая плата: 3COM
inline constexpr Model kNetworkCards1[] = {{"3COM 10", 15},
                                           {"3COM 100", 20},
                                           {"3COM SOHO100-TX", 35},
                                           {"3COM 3C905CX-TX", 40},
                                           {"3COM 3C905CX-NM", 55}};
// Сетевая плата: Acorp
inline constexpr Model kNetworkCards2[] = {{"Acorp 10", 20}, {"Acorp 100", 30}};
// Сетевая плата: SuperCom
inline constexpr Model kNetworkCards3[] = {{"SuperCom EP-320-X-S1", 20}, {"SuperCom EP-428X", 35}};
// Сетевая плата: Genius
inline constexpr Model kNetworkCards4[] = {{"Genius GF-100-TXR", 20}, {"Genius 10", 30}, {"Genius 100", 40}};
// Модем: Acorp
inline constexpr Model kModems1[] = {{"Acorp 28.8K", 20}, {"Acorp 56K", 40}, {"Acorp M56-EMSF-2(56K)", 50}};
// Модем: ZyXEL
inline constexpr Model kModems2[] = {{"ZyXEL Omni 56K", 40},           {"ZyXEL Prestige 645R(56K)", 50},
                                     {"ZyXEL Prestige 841C(56K)", 60}, {"ZyXEL U-336E(33.6K)", 45},
                                     {"ZyXEL U-90E(56K)", 65},         {"ZyXEL U-336S(56K)", 70}};
// Модем: Genius
inline constexpr Model kModems3[] = {
    {"Genius 56K", 40}, {"Genius GM56pci-LA(56K)", 55}, {"Genius GM56E-V(56K)", 70}};
// Модем: Прочее
inline constexpr Model kModems4[] = {
    {"Pentagram Dark 56K", 42}, {"ADC UTU-914 56K", 55}, {"PairGain xDSL 112K", 110}};
// Сканер: Mustek
inline constexpr Model kScanners1[] = {
    {"Mustek ScanExpress 1200UB+", 50}, {"Mustek Bear Paw 2400CU", 70}, {"Mustek Bear Paw A4", 90}};
// Сканер: Epson
inline constexpr Model kScanners2[] = {
    {"Epson Perfection 660", 60}, {"Epson Perfection 1260U", 90}, {"Epson Perfection 1660", 140}};
// Сканер: HP
inline constexpr Model kScanners3[] = {
    {"HP ScanJet 1200", 90}, {"HP ScanJet 2400", 120}, {"HP ScanJet 3670", 160}, {"HP ScanJet 4600", 210}};
// Принтер: Лазерные
inline constexpr Model kPrinters1[] = {{"Xerox Phaser 5400 A3", 350},
                                       {"HP LaserJet 5p", 600},
                                       {"Samsung ML 1210", 800},
                                       {"Canon LBP 1120", 1000},
                                       {"HP LaserJet 2300 Series A4", 1100},
                                       {"HP LaserJet 5100 A3", 1400},
                                       {"Xerox Phaser 5400", 2200}};
// Принтер: Струйные
inline constexpr Model kPrinters2[] = {{"Lexmark Z602 A4", 130},    {"HP DeskJet 3550 A4", 150},
                                       {"Epson C43", 175},          {"Lexmark Z605 A4", 250},
                                       {"HP DeskJet 3650 A4", 300}, {"Epson Stylus R300 A4", 335},
                                       {"Canon BJC-55", 370}};
// Принтер: Матричные
inline constexpr Model kPrinters3[] = {{"Epson LX-300+", 90},
                                       {"Epson LX-1170", 130},
                                       {"Lexmark 2390+", 150},
                                       {"OKI ML 3310", 190},
                                       {"Epson FX-890", 240}};
// Звуковые колонки: Genius
inline constexpr Model kSpeakers1[] = {
    {"Genius 2Kol", 5}, {"Genius 2.1", 30}, {"Genius 4.1", 50}, {"Genius 5.1", 90}};
// Звуковые колонки: Creative
inline constexpr Model kSpeakers2[] = {
    {"Creative 2Kol", 15}, {"Creative 2.1", 30}, {"Creative 4.1", 80}, {"Creative 5.1", 120}};
// Звуковые колонки: MicroLab
inline constexpr Model kSpeakers3[] = {{"MicroLab 2Kol", 10},
                                       {"MicroLab AB M560E 2.1", 35},
                                       {"MicroLab M880B 4.1", 75},
                                       {"MicroLab M1000B 5.1", 110}};
// Звуковые колонки: Sven
inline constexpr Model kSpeakers4[] = {
    {"Sven 2Kol", 13}, {"Sven 2.1", 35}, {"Sven 4.1", 60}, {"Sven 5.1", 125}};
// Клавиатура: A4Tech
inline constexpr Model kKeyboards1[] = {
    {"A4Tech-M1", 10}, {"A4Tech-M2 Advanced Keys", 25}, {"A4Tech-M3 Gold", 40}};
// Клавиатура: Genius
inline constexpr Model kKeyboards2[] = {{"Genius M1", 13}, {"Genius DIN", 26}, {"Genius COMFY KB21E", 31}};
// Клавиатура: Logitech
inline constexpr Model kKeyboards3[] = {
    {"Logitech Original", 8}, {"Logitech-OEM", 17}, {"Logitech Cordless kbd", 26}};
// Мышь: Logitech
inline constexpr Model kMice1[] = {
    {"Logitech mouse Original", 10}, {"Logitech MX700", 20}, {"Logitech R45", 30}};
// Мышь: A4Tech
inline constexpr Model kMice2[] = {
    {"A4Tech 3D Swop-25", 10}, {"A4Tech 3D Swop-35", 25}, {"A4Tech Optical", 40}};
// Мышь: Genius
inline constexpr Model kMice3[] = {
    {"Genius Easy", 15}, {"Genius K2 Optical", 35}, {"Genius G4 Radio-optical", 60}};
// WEB-камера: Разные
inline constexpr Model kWebCameras1[] = {{"Web-cam Genius A1W", 60},     {"Web-cam Logitech ER5", 70},
                                         {"Web-cam Canon 23ERT", 80},    {"Web-cam Nikon QW12", 90},
                                         {"Web-cam Microsoft Pro", 100}, {"Web-cam Sony FGY", 120},
                                         {"Web-cam Fuji 57F2D", 165}};
// CD-привод: LG
inline constexpr Model kCdDrives1[] = {{"LG 8X", 10}, {"LG 32X", 20}, {"LG 52X", 30}};
// CD-привод: ASUS
inline constexpr Model kCdDrives2[] = {{"ASUS 8X", 10}, {"ASUS 32X", 18}, {"ASUS 52X", 25}};
// CD-привод: Sony
inline constexpr Model kCdDrives3[] = {{"Sony 8X", 9}, {"Sony 32X", 15}, {"Sony 52X", 21}};
// DVD-привод: Sony
inline constexpr Model kDvdDrives1[] = {{"Sony 8X", 20}, {"Sony 16X", 30}, {"Sony 48X", 40}};
// DVD-привод: LG
inline constexpr Model kDvdDrives2[] = {{"LG 8X", 30}, {"LG 16X", 40}, {"LG 48X", 50}};
// DVD-привод: Nec
inline constexpr Model kDvdDrives3[] = {{"Nec 8X", 65}, {"Nec ND1300", 95}, {"Nec ND2500", 155}};
// Цифровая фотокамера: Разных производителей
inline constexpr Model kDigitalCameras1[] = {
    {"Genius VideoCam", 50}, {"Mustek GSMart", 160},      {"RoverShot2120", 330},  {"Digicam 2mpx", 440},
    {"AstraPix 470", 600},   {"Nikon CoolPix 5400", 760}, {"Canon EOS 300D", 1300}};
// Flash-носитель: Разной емкости
inline constexpr Model kFlashDrives1[] = {{"Flash card 16MB", 15},
                                          {"Flash card 32MB", 20},
                                          {"Flash card 64MB", 30},
                                          {"Flash card 128MB", 40},
                                          {"Flash card 256MB", 60}};
// FLOPPY-дисковод: Разное
inline constexpr Model kFloppyDrives1[] = {{"BASF 1.44MB", 4},
                                           {"Sony 1.44MB", 5},
                                           {"Nec 1.44MB", 7},
                                           {"Samsung 1.44MB", 9},
                                           {"Panasonic 1.44MB", 12}};
// Микрофон: Разные фирмы
inline constexpr Model kMicrophones1[] = {{"Sven NormalMIC", 10}, {"Genius MiC", 15}, {"Trust Standart", 20}};
// Системный блок: Разных форм
inline constexpr Model kSystemUnits1[] = {{"ChiefTec miditower DAO1WD", 30},
                                          {"ChiefTec bigtower DAO1W", 40},
                                          {"Samsung Space K1", 45},
                                          {"FKI FK603", 50},
                                          {"Elan Vital T10", 60},
                                          {"MEC HR 303C", 70},
                                          {"DTK WT-PT073W", 80}};

// The brands of each category, in menu order.
inline constexpr Brand kMotherboardsBrands[] = {
    {"EliteGroup", "Материнские платы линейки EliteGroup", kMotherboards1},
    {"SiS", "Материнские платы линейки SiS", kMotherboards2},
    {"ASUS", "Материнские платы линейки ASUS", kMotherboards3},
    {"BioStar", "Материнские платы линейки BioStar", kMotherboards4},
    {"Epox", "Материнские платы линейки Epox", kMotherboards5},
    {"Gigabyte", "Материнские платы линейки Gigabyte", kMotherboards6},
    {"MicroStar", "Материнские платы линейки MicroStar", kMotherboards7},
    {"VIA", "Материнские платы линейки VIA", kMotherboards8},
    {"Прочее", "Материнские платы линейки Прочее", kMotherboards9},
};

// Levels are relative to the brand's own list and don't compare across brands. Celeron has 7
// models, so levelOf gives 3 of level 1, 2 of level 2 and 2 of level 3, which puts the Celeron
// 2000MZ at 100 dollars on level 3. The HT-TECH list has 4, split 2, 1 and 1, so its 4000MZ at 370
// dollars is still level 1.
inline constexpr Brand kProcessorsBrands[] = {
    {"Intel Pentium", "Процессоры линейки Intel Pentium", kProcessors1},
    {"Celeron", "Процессоры линейки Celeron", kProcessors2},
    {"Intel Pentium4 HT-TECH", "Процессоры Intel Pentium4 HT-TECH", kProcessors3},
    {"Duron", "Процессоры линейки Duron", kProcessors4},
    {"Athlon", "Процессоры линейки Athlon", kProcessors5},
    {"AthlonXP", "Процессоры линейки AthlonXP", kProcessors6},
};

// Three lists of 4, so each splits into levels 1, 1, 2, 3: the 64 MB module at 35 dollars reaches
// level 3 just as the 1024 MB DDR does at 160. A fifth model appended to a list would change the
// split to 1, 1, 2, 2, 3 and lower the present fourth model from level 3 to level 2.
inline constexpr Brand kMemoryBrands[] = {
    {"Обычная", "Оперативная память обычная", kMemory1},
    {"DDR", "Оперативная память линейки DDR", kMemory2},
    {"SDRAM", "Оперативная память линейки SDRAM", kMemory3},
};

// The 13 Radeon models split 5, 4 and 4, and their order isn't purely by price: the 9800PRO at 160
// dollars stands ninth and is level 2, while the 9200SE at 155 stands tenth and is level 3.
// Sorting that list by price would therefore change levels. The Ge Force 4 MX list has 2 models,
// which gives levels 1 and 2 and no level 3.
inline constexpr Brand kVideoCardsBrands[] = {
    {"Первые модели", "Видеокарты первой модели", kVideoCards1},
    {"Ge Force 2 MX", "Видеокарты линейки Ge Force 2 MX", kVideoCards2},
    {"ATI Radeon", "Видеокарты линейки ATI Radeon", kVideoCards3},
    {"Ge Force 4 MX", "Видеокарты линейки Ge Force 4 MX", kVideoCards4},
    {"Ge ForceFX", "Видеокарты линейки Ge ForceFX", kVideoCards5},
};

// List lengths run from 2 to 13, so the same level costs very different sums. IBM's fourth model
// is level 3 at 65 dollars, while Dell's two models stop at level 2, the dearer one at 270.
// Samsung's 13 split 5, 4 and 4 with the LCD models after the tubes, so the 959NF at 220 dollars
// is level 2 and the 153T at 210 is level 3.
inline constexpr Brand kMonitorsBrands[] = {
    {"IBM", "Мониторы IBM", kMonitors1},         {"Sony", "Мониторы Sony", kMonitors2},
    {"LG", "Мониторы LG", kMonitors3},           {"Samtron", "Мониторы Samtron", kMonitors4},
    {"Samsung", "Мониторы Samsung", kMonitors5}, {"Dell", "Мониторы Dell", kMonitors6},
    {"Philips", "Мониторы Philips", kMonitors7}, {"Prestigio", "Мониторы Prestigio", kMonitors8},
};

// A single brand still needs its own array, because a category holds a span of brands and has no
// direct link to models. The 5 models split 2, 2 and 1: the two cheapest are level 1, Live!(5.1)
// and Audigy level 2, and Audigy2 level 3.
inline constexpr Brand kSoundCardsBrands[] = {
    {"Creative", "Звуковые карты Creative", kSoundCards1},
};

// Maxtor lists two models under the same name, Maxtor 80GB, at 60 and 80 dollars. The name alone
// can't tell them apart, so price and level have to come from the row's place. With 8 models split
// 3, 3 and 2, both rows (places 4 and 5, counted from 0) are level 2. Seagate and Samsung have 7
// models each, split 3, 2 and 2.
inline constexpr Brand kHardDisksBrands[] = {
    {"Seagate", "Винчестеры Seagate", kHardDisks1},
    {"Maxtor", "Винчестеры Maxtor", kHardDisks2},
    {"Samsung", "Винчестеры Samsung", kHardDisks3},
};

// Acorp and SuperCom have 2 models each, so levelOf gives them levels 1 and 2, and level 3 is
// reached through 3COM's fifth model or Genius's third. Adding a third card to either short list
// would make the new last one level 3 and leave the first two as they are.
inline constexpr Brand kNetworkCardsBrands[] = {
    {"3COM", "Сетевые платы 3COM", kNetworkCards1},
    {"Acorp", "Сетевые платы Acorp", kNetworkCards2},
    {"SuperCom", "Сетевые платы SuperCom", kNetworkCards3},
    {"Genius", "Сетевые платы Genius", kNetworkCards4},
};

// The ZyXEL list isn't in price order: its 6 models split 2, 2 and 2, so the 645R at 50 dollars is
// level 1 and the U-336E at 45, fourth in the list, is level 2. Going online depends on the
// modem's name being set and not on its level, so the cheapest model serves computerHasModem as
// well as the dearest. The title of the last brand is worded differently from its menu entry, so
// one can't be built from the other.
inline constexpr Brand kModemsBrands[] = {
    {"Acorp", "Модемы Acorp", kModems1},
    {"ZyXEL", "Модемы ZyXEL", kModems2},
    {"Genius", "Модемы Genius", kModems3},
    {"Прочее", "Прочие модемы", kModems4},
};

// Mustek and Epson have 3 models each, one for each level. HP has 4, split 2, 1 and 1, so its
// ScanJet 2400 at 120 dollars is level 1 while the Mustek Bear Paw A4 at 90 is level 3.
inline constexpr Brand kScannersBrands[] = {
    {"Mustek", "Сканеры Mustek", kScanners1},
    {"Epson", "Сканеры Epson", kScanners2},
    {"HP", "Сканеры HP", kScanners3},
};

// The brands here are kinds of printer (laser, inkjet and dot matrix) and not makers, so a maker
// such as HP or Epson appears under more than one of them and the model name has to carry the
// maker. The 7 laser models split 3, 2 and 2, which leaves the Samsung ML 1210 at 800 dollars on
// level 1. The 5 matrix models split 2, 2 and 1, so the Epson FX-890 is level 3 at 240.
inline constexpr Brand kPrintersBrands[] = {
    {"Лазерные", "Принтеры лазерные", kPrinters1},
    {"Струйные", "Принтеры струйные", kPrinters2},
    {"Матричные", "Принтеры матричные", kPrinters3},
};

// Four lists of 4 rows in the same order of speaker layout, so the split 2, 1 and 1 gives the same
// result for each brand: 2Kol and 2.1 are level 1, 4.1 is level 2 and 5.1 is level 3. A row added
// to one brand alone would break that match.
inline constexpr Brand kSpeakersBrands[] = {
    {"Genius", "Колонки Genius", kSpeakers1},
    {"Creative", "Колонки Creative", kSpeakers2},
    {"MicroLab", "Колонки MicroLab", kSpeakers3},
    {"Sven", "Колонки Sven", kSpeakers4},
};

// Each list has 3 models, so a row's place is its level: first 1, second 2, third 3. The top level
// costs 40 dollars from A4Tech, 31 from Genius and 26 from Logitech. The keyboard is one of the
// parts computerComplete asks for, and a model of any level satisfies it.
inline constexpr Brand kKeyboardsBrands[] = {
    {"A4Tech", "Клавиатура A4Tech", kKeyboards1},
    {"Genius", "Клавиатура Genius", kKeyboards2},
    {"Logitech", "Клавиатура Logitech", kKeyboards3},
};

// The same shape as the keyboards, 3 models to a brand and one for each level, with level 3 at 30,
// 40 and 60 dollars. A fourth model at the end of a list would turn its levels into 1, 1, 2, 3, so
// the present second and third models would each drop by one.
inline constexpr Brand kMiceBrands[] = {
    {"Logitech", "Мышь Logitech", kMice1},
    {"A4Tech", "Мышь A4Tech", kMice2},
    {"Genius", "Мышь Genius", kMice3},
};

// One mixed list stands in for the brands, so models of different makers share a single ranking.
// Its 7 rows split 3, 2 and 2: Genius, Logitech and Canon are level 1, Nikon and Microsoft level
// 2, Sony and Fuji level 3.
inline constexpr Brand kWebCamerasBrands[] = {
    {"Разные", "WEB-камеры разные", kWebCameras1},
};

// Each brand offers 8X, 32X and 52X in that order, so the speed settles the level: 1, 2 or 3.
// Sony's 52X is the cheapest way to level 3, at 21 dollars against 25 for ASUS and 30 for LG. A CD
// drive is required by computerComplete.
inline constexpr Brand kCdDrivesBrands[] = {
    {"LG", "CD-ROM LG", kCdDrives1},
    {"ASUS", "CD-ROM ASUS", kCdDrives2},
    {"Sony", "CD-ROM Sony", kCdDrives3},
};

// Kept as a category of its own with its own state fields, so a DVD drive doesn't fill the place
// of the CD drive that computerComplete checks. Each list gives levels 1, 2 and 3 in turn,
// whatever the price: the Nec 8X at 65 dollars is level 1, and the LG 48X at 50 is level 3.
inline constexpr Brand kDvdDrivesBrands[] = {
    {"Sony", "DVD-ROM Sony", kDvdDrives1},
    {"LG", "DVD-ROM LG", kDvdDrives2},
    {"Nec", "DVD-ROM Nec", kDvdDrives3},
};

// The widest price range for one list of its length, from 50 to 1300 dollars, yet the split is
// still by place: 7 rows give 3, 2 and 2. The RoverShot2120 at 330 dollars is the last of level 1,
// the Digicam 2mpx at 440 the first of level 2, and the Nikon at 760 the first of level 3.
inline constexpr Brand kDigitalCamerasBrands[] = {
    {"Разных производителей", "Цифровые фотокамеры разные", kDigitalCameras1},
};

// The rows run by capacity, and the 5 of them split 2, 2 and 1: 16MB and 32MB are level 1, 64MB
// and 128MB level 2, 256MB level 3. A larger card added at the end would make 6 rows, split 2, 2
// and 2, and both the 256MB and the new card would be level 3.
inline constexpr Brand kFlashDrivesBrands[] = {
    {"Разной емкости", "Flash-карты", kFlashDrives1},
};

// All five models have the same capacity, so the level here reflects nothing but the place in the
// list: BASF and Sony are level 1, Nec and Samsung level 2, Panasonic level 3. Reordering the rows
// would change levels without any visible change in the goods' names or prices.
inline constexpr Brand kFloppyDrivesBrands[] = {
    {"Разное", "Floppy-дисководы", kFloppyDrives1},
};

// The shortest of the single-brand lists: 3 models, one for each level, at 10, 15 and 20 dollars.
// Removing one would leave 2 rows with levels 1 and 2, and level 3 could no longer be reached in
// this category.
inline constexpr Brand kMicrophonesBrands[] = {
    {"Разные фирмы", "Микрофоны", kMicrophones1},
};

// The 7 cases split 3, 2 and 2: the models up to 45 dollars are level 1, those at 50 and 60 level
// 2, and those at 70 and 80 level 3. The system unit isn't among the parts computerComplete
// checks, so a computer counts as complete without one.
inline constexpr Brand kSystemUnitsBrands[] = {
    {"Разных форм", "Корпуса/системные блоки", kSystemUnits1},
};

// The row order is the order of the shop's buttons. Each row pairs a name field of GameState with
// the level field of the same part, such as modem with modem1; all the name pointers share one
// type and all the level pointers another, so a mismatched pair would compile and write the wrong
// part. The three leading strings can be swapped just as silently. Headings must stay distinct,
// because a category is looked up by its heading. The purchase text ends in a space, since the
// model name follows it directly.
inline constexpr Category kCategories[] = {
    {"Материнская плата", "Материнские платы линейки:", "Вы удачно купили материнскую плату ",
     &GameState::mater, &GameState::mater1, kMotherboardsBrands},
    {"Процессор", "Процессоры линейки:", "Вы удачно купили процессор ", &GameState::proces,
     &GameState::proces1, kProcessorsBrands},
    {"Оперативная память", "Оперативная память линейки:", "Вы удачно купили оперативную память ",
     &GameState::operativ, &GameState::operativ1, kMemoryBrands},
    {"Видеокарта", "Видеокарты линейки:", "Вы удачно купили видеокарту ", &GameState::videokarta,
     &GameState::videokarta1, kVideoCardsBrands},
    {"Монитор", "Мониторы линейки:", "Вы удачно купили монитор ", &GameState::monitors, &GameState::monitors1,
     kMonitorsBrands},
    {"Звуковая карта", "Звуковые карты линейки:", "Вы удачно купили звуковую карту ", &GameState::soundkarta,
     &GameState::soundkarta1, kSoundCardsBrands},
    {"Винчестер", "Винчестеры линейки:", "Вы удачно купили винчестер ", &GameState::vinzester,
     &GameState::vinzester1, kHardDisksBrands},
    {"Сетевая плата", "Сетевые платы линейки:", "Вы удачно купили сетевую плату ", &GameState::netplata,
     &GameState::netplata1, kNetworkCardsBrands},
    {"Модем", "Модемы линейки:", "Вы удачно купили модем ", &GameState::modem, &GameState::modem1,
     kModemsBrands},
    {"Сканер", "Сканеры линейки:", "Вы удачно купили сканер ", &GameState::skaner, &GameState::skaner1,
     kScannersBrands},
    {"Принтер", "Принтеры линейки:", "Вы удачно купили принтер ", &GameState::printer, &GameState::printer1,
     kPrintersBrands},
    {"Звуковые колонки", "Звуковые колонки линейки:", "Вы удачно купили звуковые колонки ",
     &GameState::soundkol, &GameState::soundkol1, kSpeakersBrands},
    {"Клавиатура", "Клавиатуры линейки:", "Вы удачно купили клавиатуру ", &GameState::klava,
     &GameState::klava1, kKeyboardsBrands},
    {"Мышь", "Мыши линейки:", "Вы удачно купили мышь ", &GameState::mouse, &GameState::mouse1, kMiceBrands},
    {"WEB-камера", "WEB-камеры линейки:", "Вы удачно купили web-камеру ", &GameState::webcam,
     &GameState::webcam1, kWebCamerasBrands},
    {"CD-привод", "CD-приводы линейки:", "Вы удачно купили cd-привод ", &GameState::cdpriv,
     &GameState::cdpriv1, kCdDrivesBrands},
    {"DVD-привод", "DVD-приводы линейки:", "Вы удачно купили dvd-привод ", &GameState::dvdpriv,
     &GameState::dvdpriv1, kDvdDrivesBrands},
    {"Цифровая фотокамера", "Цифровые фотокамеры линейки:", "Вы удачно купили цифровую фотокамеру ",
     &GameState::cifrcam, &GameState::cifrcam1, kDigitalCamerasBrands},
    {"Flash-носитель", "Flash-носители линейки:", "Вы удачно купили flash-носитель ", &GameState::flashnos,
     &GameState::flashnos1, kFlashDrivesBrands},
    {"FLOPPY-дисковод", "FLOPPY-дисководы линейки:", "Вы удачно купили floppy-дисковод ",
     &GameState::floppydisk, &GameState::floppydisk1, kFloppyDrivesBrands},
    {"Микрофон", "Микрофоны линейки:", "Вы удачно купили микрофон ", &GameState::microfon,
     &GameState::microfon1, kMicrophonesBrands},
    {"Системный блок", "Системные блоки линейки:", "Вы удачно купили системный блок ", &GameState::sisblok,
     &GameState::sisblok1, kSystemUnitsBrands},

};

}  // namespace zorb::hardware::data
