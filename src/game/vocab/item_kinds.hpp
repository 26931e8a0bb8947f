#pragma once
// The kinds of item the character wears (skins, wings, tails) and the one table that says all there is to say
// about them. Per kind: its saved keys, its page of the shop and its prices. Per item, in selection-index order
// (item_kinds.cpp): how the shop offers it and how it looks. The rest follows from the order of the rows: how
// many items a kind has, the number of each item's ownership key, the buy action that sells it and its price,
// and the numbered actions of the shop's components (the build lists them from this table, see
// tools/numbered_actions.cpp). So a new item is one new row at the end of its kind's list.
//
// Rows are only ever added at the end: an item's ownership key is numbered by the keyed rows before it and its
// buy action by the rows of its currency before it, and saved progress holds those numbers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace assets {
struct SkinLook;
struct WingLook;
struct TailLook;
}  // namespace assets

namespace progress {

enum class ItemKind { Skin, Wing, Tail };
inline constexpr ItemKind kItemKinds[] = {ItemKind::Skin, ItemKind::Wing, ItemKind::Tail};

enum class Currency { Coins, Money };  // "Coins Cost" and "Money Cost"

// How the shop offers an item.
enum class Offer {
  Free,   // worn from the start and never sold: no ownership key, no buy action
  Given,  // the player's from the start, yet it keeps the coin buy action and the ownership key it always had
  Coins,  // sold for coins
  Money,  // sold for money
};

// The prices of one buy component: the action at position p costs base + step × p.
struct PriceList {
  int32_t base = 0;
  int32_t step = 0;
  int32_t at(int position) const { return base + step * position; }
};

struct ItemKindInfo {
  ItemKind kind;
  const char* shopName;              // "Skins": its tab ("SkinsTab"), page ("SkinsPage") and cards in the shop
  int shopTab;                       // the place of that tab and page, from 0
  std::string_view selectionKey;     // the index worn, "Skin"
  std::string_view ownershipFamily;  // "OpenSkin" for item 0, then "OpenSkin1", "OpenSkin2", ...: 1 once bought
  PriceList coinPrices, moneyPrices;
  int extraHighlights;  // highlight actions past the last item: the tails' highlighter has always had one
};

const ItemKindInfo& kindInfo(ItemKind kind);

// Items that can be worn: selection indices 0 .. itemCount - 1.
int itemCount(ItemKind kind);
// Items with an ownership key (all but the free ones): item numbers 0 .. keyCount - 1.
int keyCount(ItemKind kind);
// The ownership key of an item number: the family alone for item 0, then the number appended (no separator, no
// leading zeros).
std::string ownershipKey(ItemKind kind, int item);
// The name the shop shows; null for an index off the list.
const char* itemName(ItemKind kind, int index);

// One item as the shop offers it.
struct ShopItem {
  ItemKind kind = ItemKind::Skin;
  int index = 0;  // selection index: the card's place in its list, and the value saved when it is worn
  Offer offer = Offer::Free;
  Currency currency = Currency::Coins;  // of its buy action
  int item = -1;                        // the number of its ownership key; -1 for a free item
  int position = -1;                    // in the buy component of its currency: the action buy<position + 1>
  int32_t price = 0;                    // for an item for sale
  bool forSale() const { return offer == Offer::Coins || offer == Offer::Money; }
};
ShopItem shopItem(ItemKind kind, int index);
std::vector<ShopItem> shopItems(ItemKind kind);  // every item of the kind, in selection-index order

// The numbered UI actions of the shop's components for one kind: buy<K> (K from 1) of the buy component of each
// currency, one an item of that currency; Skin<n> (n from 1) of the highlight component, one an item and the
// kind's extra ones. (Its selection component has Skin and Skin<i>, one an item.)
int buyActionCount(ItemKind kind, Currency currency);
int highlightActionCount(ItemKind kind);
// The item number that buy<action> of the kind's buy component for `currency` unlocks.
int itemBoughtBy(ItemKind kind, Currency currency, int action);

// How an item looks (what a look is made of: assets/cosmetics.hpp), by selection index.
const assets::SkinLook& skinLook(int index);
const assets::WingLook& wingLook(int index);
const assets::TailLook& tailLook(int index);

}  // namespace progress
