/*
 * Turns the list of game variables into a run-time table and finds values in it by name. The table
 * is built once, with a row per variable whose function gives the address of that field in
 * whatever GameState it is handed. VariableRef::parse splits a path, looks up the name and checks
 * the index; asInt and asText then call the row's function. Rows hold no game values, so one table
 * serves every GameState.
 */
#include "state/GameState.h"

#include <charconv>
#include <type_traits>
#include <utility>
#include <unordered_map>

namespace zorb {

namespace {

template <class Field>
struct FieldTraits {
    using Value = Field;
    // 0 marks a single value; parse relies on this to tell it from an array.
    static constexpr int kLast = 0;
    static Value* at(Field& field, int) { return &field; }
};

template <class T, int Last>
struct FieldTraits<GameArray<T, Last>> {
    using Value = T;
    static constexpr int kLast = Last;
    // Goes through the checked operator[], so an index outside 1 to Last throws instead of
    // reaching a neighbouring field.
    static Value* at(GameArray<T, Last>& field, int index) { return &field[index]; }
};

// The row of one variable: its name, its type and bounds from its declaration, and where it lives.
template <auto Member>
VariableInfo describe(std::string_view name, bool saved) {
    using Field = std::remove_cvref_t<decltype(std::declval<GameState&>().*Member)>;
    using Traits = FieldTraits<Field>;
    // Member is a template argument, so the lambdas capture nothing and convert to the plain
    // function pointers VariableInfo holds.
    if constexpr (std::is_same_v<typename Traits::Value, GameInt>) {
        return {name, VariableInfo::Type::Int, Traits::kLast, saved,
                [](GameState& s, int i) { return Traits::at(s.*Member, i); }, nullptr};
    } else {
        static_assert(std::is_same_v<typename Traits::Value, std::string>);
        return {name, VariableInfo::Type::Text, Traits::kLast, saved, nullptr,
                [](GameState& s, int i) { return Traits::at(s.*Member, i); }};
    }
}

#define ZORB_SAVED_Int true
#define ZORB_SAVED_Text true
#define ZORB_SAVED_RunInt false
#define ZORB_SAVED_RunText false

std::vector<VariableInfo> buildTable() {
#define ZORB_VAR_INFO(kind, name, meaning) describe<&GameState::name>(#name, ZORB_SAVED_##kind),
#define ZORB_ARRAY_INFO(kind, name, last, meaning) describe<&GameState::name>(#name, ZORB_SAVED_##kind),
    return {ZORB_GAME_VARIABLES(ZORB_VAR_INFO, ZORB_ARRAY_INFO)};
#undef ZORB_VAR_INFO
#undef ZORB_ARRAY_INFO
}

}  // namespace

const std::vector<VariableInfo>& gameVariables() {
    // Never changed once built, so the row pointers that findVariable hands out stay valid.
    static const std::vector<VariableInfo> table = buildTable();
    return table;
}

const VariableInfo* findVariable(std::string_view name) {
    static const std::unordered_map<std::string_view, const VariableInfo*> byName = [] {
        std::unordered_map<std::string_view, const VariableInfo*> map;
        for (const VariableInfo& info : gameVariables()) {
            map.emplace(info.name, &info);
        }
        return map;
    }();
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

VariableRef::VariableRef(GameState& state, const VariableInfo& info, int index)
    : state_(&state), info_(&info), index_(index) {}

std::optional<VariableRef> VariableRef::parse(GameState& state, std::string_view path) {
    std::string_view name = path;
    int index = 0;
    if (auto open = path.find('['); open != std::string_view::npos) {
        if (path.back() != ']') {
            return std::nullopt;
        }
        name = path.substr(0, open);
        // For "ofprog[3]" the bracket is at 6 and the size is 9, so one character from position 7
        // is taken: "3".
        std::string_view digits = path.substr(open + 1, path.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
        // Parsing must use up every digit: "3x" stops early and is refused, and so is "[]".
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
            return std::nullopt;
        }
    }
    const VariableInfo* info = findVariable(name);
    if (info == nullptr) {
        return std::nullopt;
    }
    bool isArray = info->last > 0;
    bool hasIndex = name.size() != path.size();
    // An array needs an index and a single value must have none: "sisprog", "sisprog[0]",
    // "sisprog[11]" and "lp[1]" all fail.
    if (isArray != hasIndex || (isArray && (index < 1 || index > info->last))) {
        return std::nullopt;
    }
    return VariableRef(state, *info, index);
}

GameInt& VariableRef::asInt() const {
    // intAt is null in a text row, so callers must check isText first; asText has the mirror rule.
    return *info_->intAt(*state_, index_);
}

std::string& VariableRef::asText() const {
    return *info_->textAt(*state_, index_);
}

}  // namespace zorb
