#include "scenes/shop_offers.hpp"

#include <algorithm>
#include <array>

#include "shop/shop_catalogue.hpp"

namespace scenes {

namespace {

struct KindRules {
  int freeItems;  // selection indices below this are never sold
  const int* coinItems;
  size_t coinCount;
  const int* moneyItems;
  size_t moneyCount;
  int32_t coinBase, coinStep, moneyBase, moneyStep;
};

KindRules rules(assets::CosmeticKind kind) {
  using namespace game::catalogue;
  switch (kind) {
    case assets::CosmeticKind::Skin:
      return {
          3, kSkinsForCoins.data(), kSkinsForCoins.size(), kSkinsForMoney.data(), kSkinsForMoney.size(), 150, 100, 5,
          5};
    case assets::CosmeticKind::Wing:
      return {0, kWingsForCoins.data(), kWingsForCoins.size(), kWingsForMoney.data(), kWingsForMoney.size(), 50, 100, 5,
              5};
    case assets::CosmeticKind::Tail:
      return {
          1, kTailsForCoins.data(), kTailsForCoins.size(), kTailsForMoney.data(), kTailsForMoney.size(), 100, 100, 4,
          4};
  }
  return {};
}

int positionOf(const int* items, size_t count, int item) {
  const int* end = items + count;
  const int* found = std::find(items, end, item);
  return found == end ? -1 : static_cast<int>(found - items);
}

}  // namespace

std::vector<Offer> shopOffers(assets::CosmeticKind kind) {
  const KindRules r = rules(kind);
  std::vector<Offer> offers;
  for (size_t i = 0; i < assets::cosmeticCount(kind); ++i) {
    Offer offer;
    offer.kind = kind;
    offer.index = static_cast<int>(i);
    offer.item = offer.index - r.freeItems;
    // The wing worn from the start is the player's from the start: its card offers nothing to buy and reads
    // "Worn" on a fresh install. It keeps its ownership item 0 and buy action, so saved progress reads as before.
    const bool ownedFromStart = kind == assets::CosmeticKind::Wing && offer.item == 0;
    if (offer.item >= 0 && !ownedFromStart) {
      offer.sold = true;
      const int coins = positionOf(r.coinItems, r.coinCount, offer.item);
      offer.currency = coins >= 0 ? Currency::Coins : Currency::Money;
      offer.position = coins >= 0 ? coins : positionOf(r.moneyItems, r.moneyCount, offer.item);
      offer.price = offer.currency == Currency::Coins ? r.coinBase + r.coinStep * offer.position
                                                      : r.moneyBase + r.moneyStep * offer.position;
    }
    offers.push_back(offer);
  }
  return offers;
}

}  // namespace scenes
