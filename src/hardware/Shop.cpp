#include <array>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/MainScreen.h"
#include "core/Text.h"
#include "engine/Numbers.h"
#include "hardware/Catalogue.h"
#include "hardware/Hardware.h"
#include "hardware/ShopLayout.h"

namespace zorb::hardware {

namespace {

constexpr int kPictureWidth = 169;
// The buttons of the first two columns open the menu to their right, the others to their left.
constexpr int kOpensRightUpTo = 12;

// Form2: the shop. The open category is the one whose heading the menu shows; the open list is what the
// two list boxes hold, row for row.
class Shop {
public:
    explicit Shop(Game& game);

    void showMoney() const { money_.setText("Деньги: " + str(game_.state.d)); }
    void attach();

private:
    void openCategory(std::size_t index) const;
    void openBrand(std::size_t slot) const;
    void chooseModel() const;
    void buy() const;
    void closeMenu() const;
    void back() const;
    const Category* openedCategory() const { return categoryByHeading(heading_.text()); }
    // The price of a row of the open list, as its price column shows it.
    int priceOf(int row) const;

    Game& game_;
    MainScreen& main_;
    Window& window_;
    std::array<Element*, 22> categories_{};  // Image1 .. Image22
    std::array<Element*, 9> brands_{};      // Label24 .. Label32
    Element& money_;    // Label43
    Element& menu_;     // Panel1
    Element& prices_;   // Panel2
    Element& heading_;  // Label33
    Element& title_;    // Label23
    Element& models_;   // ListBox1
    Element& priceList_;  // ListBox2
    Element& buyButton_;  // Label41
    ElementGroup unusedSlots_;   // Label34 .. Label38
    ElementGroup closedByMenu_;  // what "Закрыть меню" hides
    ElementGroup programs_;      // the main screen's "Программы"
    ElementGroup internet_;      // the main screen's "Интернет"
};

Shop::Shop(Game& game)
    : game_(game),
      main_(game.component<MainScreen>()),
      window_(game.window("Form2")),
      money_(window_["Label43"]),
      menu_(window_["Panel1"]),
      prices_(window_["Panel2"]),
      heading_(window_["Label33"]),
      title_(window_["Label23"]),
      models_(window_["ListBox1"]),
      priceList_(window_["ListBox2"]),
      buyButton_(window_["Label41"]),
      unusedSlots_(window_, {"Label34", "Label35", "Label36", "Label37", "Label38"}),
      closedByMenu_(window_, {"ListBox1", "Panel1", "Panel2", "ListBox2", "Label23"}),
      programs_(main_.window(), {"Image2", "Label32"}),
      internet_(main_.window(), {"Image3", "Label33"}) {
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        categories_[i] = &window_["Image" + std::to_string(i + 1)];
    }
    for (std::size_t i = 0; i < brands_.size(); ++i) {
        brands_[i] = &window_["Label" + std::to_string(24 + i)];
    }
}

void Shop::attach() {
    for (std::size_t i = 0; i < categories_.size(); ++i) {
        categories_[i]->onClick = [this, i] { openCategory(i); };
    }
    for (std::size_t slot = 0; slot < brands_.size(); ++slot) {
        brands_[slot]->onClick = [this, slot] { openBrand(slot); };
    }
    models_.onClick = [this] { chooseModel(); };
    buyButton_.onClick = [this] { buy(); };
    window_["Label39"].onClick = [this] { closeMenu(); };
    window_["Image23"].onClick = [this] { back(); };
}

void Shop::openCategory(std::size_t index) const {
    closeMenu();
    const Category& category = catalogue()[index];
    heading_.setText(std::string(category.heading));
    heading_.show();
    const Rect& button = categories_[index]->rect();
    const int left = static_cast<int>(index) < kOpensRightUpTo ? button.left + kPictureWidth : button.left - kMenuWidth;
    menu_.moveTo(left, menu_.rect().top);
    prices_.moveTo(left + menu_.rect().width, prices_.rect().top);
    menu_.show();
    for (std::size_t slot = 0; slot < brands_.size(); ++slot) {
        const bool used = slot < category.brands.size();
        brands_[slot]->setText(used ? std::string(category.brands[slot].menu) : std::string());
        brands_[slot]->setVisible(used);
    }
    unusedSlots_.hide();
}

void Shop::openBrand(std::size_t slot) const {
    const Category* category = openedCategory();
    if (category == nullptr || slot >= category->brands.size()) {
        return;
    }
    const Brand& brand = category->brands[slot];
    heading_.hide();
    title_.setText(std::string(brand.title));
    title_.show();
    std::vector<std::string> names;
    std::vector<std::string> prices;
    for (const Model& model : brand.models) {
        names.emplace_back(model.name);
        prices.push_back(str(model.price));
    }
    models_.setItems(std::move(names));
    priceList_.setItems(std::move(prices));
    prices_.show();
    priceList_.show();
    menu_.show();
    models_.show();
}

int Shop::priceOf(int row) const {
    return readNumber(priceList_.items().at(static_cast<std::size_t>(row))).value;
}

// The level of the chosen model shows as the list's tooltip.
void Shop::chooseModel() const {
    const int row = models_.itemIndex();
    models_.setShowHint(false);
    buyButton_.show();
    priceList_.setItemIndex(row);
    buyButton_.setEnabled(priceOf(row) <= game_.state.d);
    const int count = static_cast<int>(models_.items().size());
    models_.setHint(std::string(levelName(levelOf(row, count))));
    models_.setShowHint(true);
}

// Money is tested only through the enabled state of "Купить"; a purchase replaces the category's part,
// whatever its level.
void Shop::buy() const {
    const int row = models_.itemIndex();
    if (row < 0) {
        return;
    }
    GameState& s = game_.state;
    const int price = priceOf(row);
    s.d -= price;
    const Category* category = openedCategory();
    if (category == nullptr) {
        return;
    }
    const std::string& name = models_.items()[static_cast<std::size_t>(row)];
    s.j = row;
    s.*category->level = levelOf(row, static_cast<int>(models_.items().size()));
    s.o += 25;
    s.*category->part = name;
    game_.message(std::string(category->purchase) + name);
    showMoney();
    buyButton_.setEnabled(price <= s.d);
}

void Shop::closeMenu() const {
    models_.clearItems();
    priceList_.clearItems();
    models_.setShowHint(false);
    closedByMenu_.hide();
    game_.state.i = -1;
}

// Leaving the shop opens "Программы" once the computer is complete and "Интернет" once it also has a modem;
// neither is ever locked here.
void Shop::back() const {
    main_.startTimers();
    if (computerComplete(game_.state)) {
        programs_.enable();
    }
    if (computerHasModem(game_.state)) {
        internet_.enable();
    }
    main_.showMoney();
    main_.showExperience();
    main_.window().show();
    window_.hide();
}

}  // namespace

void createShop(Game& game) {
    game.component<Shop>().attach();
    game.window("Form2").restorePictures();
}

void beforeShopOpens(Game& game) {
    game.component<Shop>().showMoney();
}

bool computerComplete(const GameState& s) {
    for (const std::string* part : {&s.proces, &s.mater, &s.vinzester, &s.videokarta, &s.operativ, &s.monitors,
                                    &s.cdpriv, &s.mouse, &s.klava}) {
        if (part->empty()) {
            return false;
        }
    }
    return true;
}

bool computerHasModem(const GameState& s) {
    return computerComplete(s) && !s.modem.empty();
}

}  // namespace zorb::hardware
