#pragma once
// The price on an item's label, as the buy components read it. Depends on nothing, so that it can be fuzzed
// alone.

#include <cstdint>
#include <string_view>

namespace game::shop {

// A price label's text as a base-10 32-bit integer: blanks around it and one leading sign are accepted;
// anything else (no digits, other characters, a value outside the 32-bit range) is refused.
bool parsePrice(std::string_view text, int32_t& price);

}  // namespace game::shop
