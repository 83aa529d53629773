#pragma once

#include <cstdint>
#include <string>

namespace zorb {

// A game number as the screens show it: plain decimal.
inline std::string str(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace zorb
