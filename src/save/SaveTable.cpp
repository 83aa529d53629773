/*
 * Produces the ordered list of section and key names that make up a saved game. Two compact tables
 * feed it: runs of screen element keys, with number ranges and placeholders, and plain variable
 * names, whose array sizes are looked up in the game state. The elements come first and the
 * variables after them, each in table order, so moving an entry moves its keys in the list. The
 * list is built on the first request and shared from then on.
 */
#include "save/SaveTable.h"

#include <charconv>

#include "state/GameState.h"

namespace zorb::save {

namespace {

// A run of keys of one section. Each key pattern is written once for each number of the run, the patterns
// of a run in turn; "{k}" stands for the number plus k. Numbers are given as "1-5,7".
struct KeyRun {
    // The section goes unchanged into every key of the run, so keys of different sections need
    // separate runs.
    std::string_view section;
    // All patterns of a run share its numbers. Elements whose numbers run side by side can
    // therefore stand in one run, with a different k for each:
    // "form21.image{0}.Enabled|form21.label{18}.Enabled" pairs image 1 with label 19 and image 7
    // with label 25.
    std::string_view patterns;  // separated by '|'
    // Left out for keys that are written once. The run is then gone through a single time with the
    // number 0, which a pattern without a placeholder ignores.
    std::string_view numbers = {};
};

// The screens' elements: captions, timers, places, visibility and availability.
constexpr KeyRun kElementRuns[] = {
    {kValues,
     "form1.Label29.Caption|form1.Label30.Caption|form1.Label3.Caption|form1.Label6.Caption|form1.Label5.Caption|"
     "form1.Label4.Caption|form1.Label7.Caption|form1.Label27.Caption|form1.Label24.Caption|form1.Label26.Caption|"
     "form1.Label28.Caption|form1.Label59.Caption"},
    {kValues, "form1.timer1.enabled|form1.timer2.enabled|form1.timer4.enabled"},
    {kValues, "form10.timer{0}.enabled", "1-3"},
    {kValues, "form19.timer1.enabled"},
    {kValues, "form21.timer{0}.enabled", "1-4"},
    {kValues, "form26.timer1.enabled"},
    {kValues, "form27.timer1.enabled"},
    {kValues, "form29.timer{0}.enabled", "1-6"},
    {kValues, "form30.timer{0}.enabled", "1-2"},
    {kValues, "form31.timer1.enabled"},
    {kValues, "form15.label{0}.top", "7-9"},
    {kLabels, "Последнее обновление антивирусных баз"},
    {kVisibility,
     "form27.button1.Visible|form27.Button2.Visible|form27.Button3.Visible|form27.ComboBox1.Visible|"
     "form27.ComboBox2.Visible|form27.Edit1.Visible"},
    {kVisibility, "form27.Label{0}.Visible", "1-25"},
    {kVisibility, "form27.Image{0}.Visible", "1-3,7-13"},
    {kVisibility, "form22.Visible"},
    {kVisibility, "form15.label9.visible|form15.label10.visible"},
    {kVisibility, "form1.image18.visible|form1.label23.visible"},
    {kVisibility,
     "form10.label4.visible|form10.label5.visible|form10.label10.visible|form10.label11.visible|"
     "form10.Edit1.visible|form10.image1.visible"},
    {kAvailability, "form1.n17.Enabled|form1.n18.Enabled"},
    {kAvailability,
     "form1.image8.Enabled|form1.label38.Enabled|form1.image15.Enabled|form1.label56.Enabled|form1.image16.Enabled|"
     "form1.label8.Enabled|form1.image2.Enabled|form1.label32.Enabled|form1.image3.Enabled|form1.label33.Enabled|"
     "form1.image7.Enabled|form1.label37.Enabled"},
    {kAvailability, "form10.image{0}.Enabled|form10.label{2}.Enabled", "4-7"},
    {kAvailability, "form15.image2.Enabled|form15.label6.Enabled"},
    {kAvailability, "form19.image{0}.Enabled|form19.label{0}.Enabled", "1-5,7"},
    {kAvailability, "form21.image{0}.Enabled|form21.label{18}.Enabled", "1-5,7"},
    {kAvailability, "form25.image{0}.Enabled|form25.label{1}.Enabled", "2-19"},
    {kAvailability, "form31.image{0}.Enabled|form31.label{2}.Enabled", "2-17"},
    {kAvailability, "form34.image{0}.Enabled|form34.label{0}.Enabled", "1-6"},
    {kAvailability, "form34.image{0}.Enabled|form34.label{2}.Enabled", "7-12"},
};

// The game's variables, in writing order; an array is written element by element from 1. A variable the
// game writes twice (minusmesiac, op, parol) stands here once, at its first place: the file holds it once.
constexpr std::string_view kVariables[] = {
    "pobeda",
    "poslerefresh", "godvirusa", "mesiacvirusa", "denvirusa", "godresresh", "mesiacrefresh", "denrefresh",
    "provform31timer1", "provform27timer1", "provform26timer1", "provform10timer1", "provform10timer2",
    "allprib", "onpeut", "oziststati", "minusmesiac", "opisraz", "mesiac", "god", "virusdet", "proi", "cmer",
    "reputation", "rabtim", "rabpay", "shit1", "shit2", "shit3", "shit4", "shit5", "shit6", "shit7", "shit8",
    "shit9", "shit", "ypov", "yrov2", "timpro", "timpro1", "timpro2", "timpro3", "i1", "s", "o", "op", "a", "awd",
    "n", "l", "l1", "day", "day5", "lanrus", "laneng", "lanfra", "d",
    "razvl", "zas", "minuta", "sekunda", "timeofpodkl", "podkl", "ochibka", "vidochibki", "proverkapodkl",
    "dengiproekt", "sterraz", "dayofend", "procentraz", "denraz",
    "levelofvzlom", "access",
    "i", "j", "peremlist", "mater1", "proces1", "operativ1", "videokarta1", "monitors1", "soundkarta1",
    "vinzester1", "netplata1", "modem1", "skaner1", "printer1", "soundkol1", "klava1", "mouse1", "webcam1",
    "cdpriv1", "dvdpriv1", "cifrcam1", "flashnos1", "floppydisk1", "microfon1", "sisblok1",
    "porty", "processvzloma", "invalidport", "trojancreate", "ozistlistbox",
    "stoimesiac",
    "kolizfirm", "massivvazn",
    "koldnei",
    "rabozie",
    "obuzoper", "obuzprog", "obuzweb", "obuzobch", "obuzofis", "obuzadmin", "obuzinet",
    "dengicasino", "krasnye", "zernye", "stolbec10", "stolbec20", "stolbec30",
    "yrovni",
    "pribylofcom",
    "zislacasino",
    "vakansii", "dopolklients", "dopolvakan", "dopolprib2", "dopolpopul", "dopolprib", "effektrab", "pribyl",
    "ran1", "ran2", "obchprib", "klients", "rasxody", "kolrab", "populiarnost",
    "popul", "obnov", "dizain", "ostmestanasaite", "mestonasaite", "szetzikcount", "hosts", "allposech",
    "koefrandom", "randomhosts", "randomposech", "randomminus",
    "ytuyg", "variantofvictory",
    "pribnas", "pribdeng", "pribgue", "pribprib", "proverkacikla", "proverkayrovnia", "poslznaz",
    "timerinteger", "kartinka1", "kartinka2", "kartinka3", "zislo11", "zislo22", "smezn", "stavkasmezn",
    "stolbec1", "stolbec2", "stolbec3", "stavkastolbec1", "stavkastolbec2", "stavkastolbec3", "duzina1",
    "duzina2", "stavkaduzina3", "stavkaduzina1", "stavkaduzina2", "duzina3", "zetnoe", "nezetnoe",
    "stavkazetnoe", "stavkanezetnoe", "odinvosem", "trishest", "stavkaodinvosem", "stavkatrishest",
    "dollarsfishki", "szetzik", "defeat", "krasnoe", "zernoe", "stavkakrasnoe", "stavkazernoe", "proverkastavka",
    "proverkai", "zapusk", "proverkacasino", "dollars", "stavka", "zislocasino", "fishki",
    "israzrab", "gotovnyi", "denrazrabotki", "procentver", "gotovnost", "predpribyl",
    "parol",
    "medobr", "texobr", "ekoobr", "arxobr", "linobr", "uriobr", "kursvozd", "kurskroika", "kursmuz", "kursastr",
    "kursekz", "kurssport",
    "nalogi", "pogashkredit", "kredit", "peredzopoi1", "peredzopoi2", "zopa",
    "focusid", "countprog",
    "lp", "fp", "an", "sp", "ie", "opersis1", "lanprog1",
    "zarplata",
    "z", "deletingubr", "pereszet", "proverkanalist",
    "y", "u", "p", "h", "god1",
    "proekt", "prosmotr",
    "login",
    "mater", "proces", "operativ", "videokarta", "monitors", "soundkarta", "vinzester", "netplata", "modem",
    "skaner", "printer", "soundkol", "klava", "mouse", "webcam", "cdpriv", "dvdpriv", "cifrcam", "flashnos",
    "floppydisk", "microfon", "sisblok",
    "domen", "hosting",
    "status",
    "stavkastring1", "stavkastring", "fishkiinput",
    "q",
    "opersis", "antivir", "lanprog",
    "u4",
    "k", "otvet", "u3",
    "nameofcompany", "companys",
    "ofprog", "inetprog", "sisprog",
};

// Reads the leading digits and gives 0 when there are none. Errors are not reported, since the
// callers pass only pieces of the constant tables above; a mistyped number there would go
// unnoticed.
int number(std::string_view digits) {
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

// "1-5,7" -> 1, 2, 3, 4, 5, 7; empty -> the one key without a number.
std::vector<int> numbers(std::string_view text) {
    std::vector<int> result;
    // Each pass takes one part off the front. "1-3,7-13" first gives 1 to 3 and leaves "7-13",
    // which gives 7 to 13, ten numbers in all.
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        // Without a comma the position is npos, and substr then takes everything that is left.
        const std::string_view part = text.substr(0, comma);
        const std::size_t dash = part.find('-');
        // The same holds for the dash: in a part such as "7" the whole part is the first number,
        // and it serves as the last one too.
        const int first = number(part.substr(0, dash));
        const int last = dash == std::string_view::npos ? first : number(part.substr(dash + 1));
        // Both ends belong to the range. One written backwards, such as "5-1", would add nothing.
        for (int n = first; n <= last; ++n) {
            result.push_back(n);
        }
        // After the last part the text has to be emptied by hand: npos + 1 is 0, so the substr
        // would give the same text again and the loop would not end.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return result;
}

// A pattern with its "{k}" put in for the number n.
std::string expand(std::string_view pattern, int n) {
    std::string key;
    const std::size_t open = pattern.find('{');
    // A key without a placeholder comes out the same for any number, so in a run with several
    // numbers it would be repeated.
    if (open == std::string_view::npos) {
        return std::string(pattern);
    }
    // Only the first placeholder of a pattern is replaced, and each opening brace in the table
    // needs its closing one.
    const std::size_t close = pattern.find('}', open);
    key.append(pattern.substr(0, open));
    // The digits in the braces are an offset, not a position: "form10.label{2}.Enabled" with n = 4
    // gives "form10.label6.Enabled".
    key.append(std::to_string(n + number(pattern.substr(open + 1, close - open - 1))));
    key.append(pattern.substr(close + 1));
    return key;
}

std::vector<SaveKey> buildKeys() {
    std::vector<SaveKey> keys;
    for (const KeyRun& run : kElementRuns) {
        // A single 0 stands in for missing numbers, because an empty list would skip the run and
        // lose its keys.
        const std::vector<int> ns = run.numbers.empty() ? std::vector<int>{0} : numbers(run.numbers);
        // The numbers are the outer loop and the patterns the inner one, so the keys interleave.
        // "form10.image{0}.Enabled|form10.label{2}.Enabled" with "4-7" gives image4, label6,
        // image5, label7 and so on up to image7, label9.
        for (int n : ns) {
            std::string_view patterns = run.patterns;
            while (!patterns.empty()) {
                const std::size_t bar = patterns.find('|');
                keys.push_back({run.section, expand(patterns.substr(0, bar), n)});
                patterns = bar == std::string_view::npos ? std::string_view{} : patterns.substr(bar + 1);
            }
        }
    }
    for (std::string_view name : kVariables) {
        const VariableInfo* info = findVariable(name);
        // A name that the lookup does not know is treated like a plain variable and still gets its
        // one key, so a misspelt table entry shows up as an odd key and not as an error.
        if (info == nullptr || info->last == 0) {
            keys.push_back({kValues, std::string(name)});
            continue;
        }
        // Elements are counted from 1 up to and including last, with a space between name and
        // number: a last of 3 gives "name 1", "name 2" and "name 3". The size comes from the
        // variable's description, so changing it there changes the keys of the saved game.
        for (int i = 1; i <= info->last; ++i) {
            keys.push_back({kValues, std::string(name) + " " + std::to_string(i)});
        }
    }
    return keys;
}

}  // namespace

const std::vector<SaveKey>& saveKeys() {
    // The first call builds the list, and the language makes other threads wait while it does.
    // Later calls return the same vector, which stays in place until the program ends, so callers
    // may keep references into it.
    static const std::vector<SaveKey> keys = buildKeys();
    return keys;
}

}  // namespace zorb::save
