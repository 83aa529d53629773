#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "state/GameInt.h"
#include "state/GameVariables.h"

namespace zorb {

// An array of the game, indexed from 1 to Last as the game counts.
template <typename T, int Last>
class GameArray {
public:
    using value_type = T;
    static constexpr int kLast = Last;

    T& operator[](std::int64_t i) { return items_.at(slot(i)); }
    const T& operator[](std::int64_t i) const { return items_.at(slot(i)); }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + Last; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + Last; }
    bool operator==(const GameArray&) const = default;

private:
    static std::size_t slot(std::int64_t i) {
        if (i < 1 || i > Last) {
            throw std::out_of_range("game array index " + std::to_string(i));
        }
        return static_cast<std::size_t>(i - 1);
    }
    std::array<T, Last> items_{};
};

// The type behind each kind of variable (see GameVariables.h).
#define ZORB_FIELD_Int GameInt
#define ZORB_FIELD_Text std::string
#define ZORB_FIELD_RunInt GameInt
#define ZORB_FIELD_RunText std::string

// The whole game state: one record that every screen reads and writes.
struct GameState {
#define ZORB_DECLARE_VAR(kind, name, meaning) ZORB_FIELD_##kind name;
#define ZORB_DECLARE_ARRAY(kind, name, last, meaning) GameArray<ZORB_FIELD_##kind, last> name;
    ZORB_GAME_VARIABLES(ZORB_DECLARE_VAR, ZORB_DECLARE_ARRAY)
#undef ZORB_DECLARE_VAR
#undef ZORB_DECLARE_ARRAY
    bool operator==(const GameState&) const = default;
};

// One variable of the game as the save file and the script runner see it: a name and where it lives.
struct VariableInfo {
    enum class Type { Int, Text };
    std::string_view name;
    Type type;
    int last;     // 0 for a single value, else the array's last index
    bool saved;
    // Where element `index` lives (index is ignored for single values); one of the two is set.
    GameInt* (*intAt)(GameState&, int index);
    std::string* (*textAt)(GameState&, int index);
};

// The table of all variables in declaration order.
const std::vector<VariableInfo>& gameVariables();
const VariableInfo* findVariable(std::string_view name);

// A single value of the state: a variable, or one element of an array variable.
class VariableRef {
public:
    VariableRef(GameState& state, const VariableInfo& info, int index);

    // Parses "name" or "name[index]"; empty when there is no such variable or index.
    static std::optional<VariableRef> parse(GameState& state, std::string_view path);

    const VariableInfo& info() const { return *info_; }
    bool isText() const { return info_->type == VariableInfo::Type::Text; }
    GameInt& asInt() const;
    std::string& asText() const;

private:
    GameState* state_;
    const VariableInfo* info_;
    int index_;
};

}  // namespace zorb
