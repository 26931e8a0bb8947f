#pragma once
// What the shop offers: for every wearable item (by selection index), whether it is sold, for which currency,
// by which buy action (its position in that buy component's arrays), which ownership item it unlocks and at
// what price. The first skins, the first tail and the default wing are free and always wearable. Prices rise
// through each list.

#include <cstdint>
#include <vector>

#include "assets/cosmetics.hpp"

namespace scenes {

enum class Currency { Coins, Money };

struct Offer {
  assets::CosmeticKind kind = assets::CosmeticKind::Skin;
  int index = 0;  // selection index: the card's place in its list, and the value saved when it is worn
  bool sold = false;
  Currency currency = Currency::Coins;
  int position = 0;  // in the buy component of this kind and currency: the action buy<position + 1>
  int item = 0;      // the number of the ownership key it unlocks
  int32_t price = 0;
};

// Every item of a kind in selection-index order.
std::vector<Offer> shopOffers(assets::CosmeticKind kind);

}  // namespace scenes
