#include "state/GameState.h"

#include <charconv>
#include <unordered_map>

namespace zorb {

namespace {

std::vector<VariableInfo> buildTable() {
#define ZORB_INT_INFO(name, saved) \
    VariableInfo{#name, VariableInfo::Type::Int, 0, saved, [](GameState& s, int) { return &s.name; }, nullptr},
#define ZORB_TEXT_INFO(name, saved) \
    VariableInfo{#name, VariableInfo::Type::Text, 0, saved, nullptr, [](GameState& s, int) { return &s.name; }},
#define ZORB_INT_ARRAY_INFO(name, last, saved)                                               \
    VariableInfo{#name, VariableInfo::Type::Int, last, saved,                                \
                 [](GameState& s, int i) { return &s.name[i]; }, nullptr},
#define ZORB_TEXT_ARRAY_INFO(name, last, saved)                                              \
    VariableInfo{#name, VariableInfo::Type::Text, last, saved, nullptr,                      \
                 [](GameState& s, int i) { return &s.name[i]; }},
#define ZORB_SAVED_INT(name) ZORB_INT_INFO(name, true)
#define ZORB_SAVED_TEXT(name) ZORB_TEXT_INFO(name, true)
#define ZORB_SAVED_INT_ARRAY(name, last) ZORB_INT_ARRAY_INFO(name, last, true)
#define ZORB_SAVED_TEXT_ARRAY(name, last) ZORB_TEXT_ARRAY_INFO(name, last, true)
#define ZORB_RUN_INT(name) ZORB_INT_INFO(name, false)
#define ZORB_RUN_TEXT(name) ZORB_TEXT_INFO(name, false)
#define ZORB_RUN_INT_ARRAY(name, last) ZORB_INT_ARRAY_INFO(name, last, false)
#define ZORB_RUN_TEXT_ARRAY(name, last) ZORB_TEXT_ARRAY_INFO(name, last, false)
    return {ZORB_SAVED_VARIABLES(ZORB_SAVED_INT, ZORB_SAVED_TEXT, ZORB_SAVED_INT_ARRAY, ZORB_SAVED_TEXT_ARRAY)
                ZORB_UNSAVED_VARIABLES(ZORB_RUN_INT, ZORB_RUN_TEXT, ZORB_RUN_INT_ARRAY, ZORB_RUN_TEXT_ARRAY)};
}

}  // namespace

const std::vector<VariableInfo>& gameVariables() {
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
        std::string_view digits = path.substr(open + 1, path.size() - open - 2);
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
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
    if (isArray != hasIndex || (isArray && (index < 1 || index > info->last))) {
        return std::nullopt;
    }
    return VariableRef(state, *info, index);
}

GameInt& VariableRef::asInt() const {
    return *info_->intAt(*state_, index_);
}

std::string& VariableRef::asText() const {
    return *info_->textAt(*state_, index_);
}

}  // namespace zorb
