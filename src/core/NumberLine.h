#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/Text.h"
#include "engine/Screen.h"

namespace zorb {

// A line of fixed texts and numbers that a timer keeps up to date on every tick ("Дизайн: 57%"): it is
// rebuilt and written only when one of its numbers has changed or something else has written the line since,
// so a tick that changes nothing on it costs no text at all. The fixed texts are the same on every call.
class NumberLine {
public:
    explicit NumberLine(Element& line) : line_(line) {}

    Element& element() const { return line_; }

    template <class... Parts>
    void show(const Parts&... parts) {
        std::array<std::int64_t, kMostNumbers> numbers{};
        std::size_t count = 0;
        (collect(numbers, count, parts), ...);
        if (written_ && numbers == numbers_ && line_.textChanges() == changes_) {
            return;
        }
        line_.setText(compose(text_, parts...));
        numbers_ = numbers;
        changes_ = line_.textChanges();
        written_ = true;
    }

private:
    static constexpr std::size_t kMostNumbers = 4;

    template <class Part>
    static void collect(std::array<std::int64_t, kMostNumbers>& numbers, std::size_t& count, const Part& part) {
        if constexpr (!std::is_convertible_v<const Part&, std::string_view>) {
            static_assert(std::is_convertible_v<const Part&, std::int64_t>, "a part is a text or a number");
            numbers.at(count++) = static_cast<std::int64_t>(part);
        }
    }

    Element& line_;
    std::string text_;
    std::array<std::int64_t, kMostNumbers> numbers_{};
    std::uint64_t changes_ = 0;
    bool written_ = false;
};

}  // namespace zorb
