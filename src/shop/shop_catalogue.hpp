#pragma once
// Which item each buy action of the shop sells. The action numbered K of a buy component works on position
// K - 1 of that component's arrays and unlocks the item number listed at that position; the item number is the
// number at the end of the item's ownership key (0 for the bare key). Wings 26 and 27 are the last two money
// wings, so every wing that can be worn can also be bought.

#include <array>

namespace game::catalogue {

inline constexpr std::array<int, 17> kSkinsForCoins = {0, 1, 3, 5, 7, 8, 9, 10, 11, 13, 15, 16, 17, 18, 19, 21, 23};
inline constexpr std::array<int, 14> kSkinsForMoney = {2, 4, 6, 12, 14, 20, 22, 24, 25, 26, 27, 28, 29, 30};
inline constexpr std::array<int, 17> kWingsForCoins = {0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 18, 19, 21, 22, 24, 25};
inline constexpr std::array<int, 11> kWingsForMoney = {2, 6, 13, 14, 15, 16, 17, 20, 23, 26, 27};
inline constexpr std::array<int, 9> kTailsForCoins = {0, 1, 2, 4, 9, 11, 14, 15, 19};
inline constexpr std::array<int, 12> kTailsForMoney = {3, 5, 6, 7, 8, 10, 12, 13, 16, 17, 18, 20};

// How many items of each kind can be worn (the selection indices 0 .. N - 1).
inline constexpr int kWearableSkins = 34;
inline constexpr int kWearableWings = 28;
inline constexpr int kWearableTails = 22;

}  // namespace game::catalogue
