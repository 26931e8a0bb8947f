/*
 * Holds the skin, wing and tail tables and derives the shop's numbering from the order of their
 * rows. A row's selection index is its place in the table, its item number counts only rows with
 * an ownership key, and its position counts only keyed rows of its own currency. These are
 * recounted from the tables on each call, so nothing is cached and no set-up call is needed. Once
 * progress has been saved, inserting or reordering rows makes stored selections and numbered keys
 * point at different items; a row added at the end disturbs neither.
 */
#include "game/vocab/item_kinds.hpp"

#include <cstddef>
#include <string>

#include "game/assets/cosmetics.hpp"
#include "engine/assert.hpp"
#include "game/progress/keys.hpp"

namespace progress {

namespace {

using assets::Headwear;
using assets::Pattern;
using assets::SkinLook;
using assets::TailForm;
using assets::TailLook;
using assets::WingForm;
using assets::WingLook;
using engine::Color;

// Per kind: its shop page and tab, its saved keys (worn, owned), the prices of its coin and money actions (base,
// step), and its highlight actions past its last item.
// clang-format off
constexpr ItemKindInfo kKinds[] = {
    {ItemKind::Skin, "Skins", 0, kSkin, kOpenSkin,    {150, 100}, {5, 5}, 0},
    {ItemKind::Wing, "Wings", 1, kWing, kOpendedWing, {50, 100},  {5, 5}, 0},
    {ItemKind::Tail, "Tails", 2, kTail, kOpenedTail,  {100, 100}, {4, 4}, 1},
};
// clang-format on

template <class Look>
struct Row {
  // Changing a row between Free and another offer shifts the item number, and so the ownership
  // key, of each later keyed row. Changing between Coins and Money keeps item numbers but shifts
  // later positions, and with them prices, in both currencies.
  Offer offer;
  // Plays no part in the counting below, so a new colour or name leaves saved progress valid.
  Look look;
};

constexpr Offer kFree = Offer::Free, kGiven = Offer::Given, kCoins = Offer::Coins, kMoney = Offer::Money;

// These colours are shared between rows, so a change here repaints each row that names the colour:
// kCyan alone appears in seven wings.
constexpr Color kWhite{0.96f, 0.96f, 0.98f};
constexpr Color kCream{1.0f, 0.95f, 0.85f};
constexpr Color kBlack{0.11f, 0.11f, 0.14f};
constexpr Color kOrange{1.0f, 0.62f, 0.15f};
constexpr Color kGold{1.0f, 0.8f, 0.25f};
constexpr Color kRed{0.9f, 0.16f, 0.18f};
constexpr Color kCyan{0.3f, 0.85f, 0.95f};
constexpr Color kPink{1.0f, 0.55f, 0.76f};
// Also fills a place in rows that set a later value: Lava passes Headwear::None and kNone so that
// its final 0.5 lands in the right field.
constexpr Color kNone{0, 0, 0, 0};  // no pattern, no headwear

// One row a line, so that a new item is one new line. Colours are RGB (opaque) unless they say otherwise.
// clang-format off
constexpr Row<SkinLook> kSkins[] = {
    {kFree,  {"Sky Blue", {0.25f, 0.55f, 0.95f}, kCream, kOrange}},
    {kFree,  {"Sunny Yellow", {1.0f, 0.82f, 0.2f}, {1.0f, 0.97f, 0.85f}, {1.0f, 0.45f, 0.1f}}},
    {kFree,  {"Leaf Green", {0.35f, 0.78f, 0.35f}, {0.9f, 0.97f, 0.8f}, kOrange}},
    {kCoins, {"Cherry Red", kRed, {1.0f, 0.9f, 0.88f}, {1.0f, 0.82f, 0.2f}}},
    {kCoins, {"Bubblegum", kPink, kWhite, kOrange, Pattern::Spots, {1.0f, 0.9f, 0.96f}}},
    {kMoney, {"Tiger", {1.0f, 0.55f, 0.1f}, kCream, {0.3f, 0.2f, 0.15f}, Pattern::Bands, {0.12f, 0.08f, 0.05f}, Headwear::Ears, {1.0f, 0.55f, 0.1f}}},
    {kCoins, {"Zebra", kWhite, {0.82f, 0.82f, 0.85f}, kBlack, Pattern::Stripes, kBlack}},
    {kMoney, {"Ladybug", {0.88f, 0.1f, 0.1f}, kBlack, kBlack, Pattern::Spots, kBlack, Headwear::Feelers, kBlack}},
    {kCoins, {"Leopard", {0.93f, 0.76f, 0.42f}, kCream, {0.4f, 0.25f, 0.12f}, Pattern::Spots, {0.42f, 0.26f, 0.1f}, Headwear::Ears, {0.93f, 0.76f, 0.42f}}},
    {kMoney, {"Night Owl", {0.36f, 0.26f, 0.56f}, {0.76f, 0.66f, 0.86f}, {0.95f, 0.75f, 0.3f}, Pattern::Stars, {0.98f, 0.92f, 0.55f}, Headwear::Tufts, {0.25f, 0.17f, 0.42f}}},
    {kCoins, {"Panda", kWhite, {0.9f, 0.9f, 0.9f}, kBlack, Pattern::Patches, kBlack, Headwear::Ears, kBlack}},
    {kCoins, {"Penguin", kBlack, kWhite, kOrange}},
    {kCoins, {"Flamingo", {1.0f, 0.5f, 0.6f}, {1.0f, 0.8f, 0.85f}, kBlack, Pattern::None, kNone, Headwear::Bow, {0.85f, 0.1f, 0.45f}}},
    {kCoins, {"Parrot", {0.2f, 0.75f, 0.3f}, {1.0f, 0.85f, 0.2f}, {0.3f, 0.3f, 0.35f}, Pattern::Scales, {0.12f, 0.52f, 0.22f}, Headwear::Mohawk, {0.95f, 0.2f, 0.15f}}},
    {kCoins, {"Snowflake", {0.72f, 0.88f, 1.0f}, kWhite, {0.55f, 0.7f, 0.9f}, Pattern::Stars, kWhite}},
    {kMoney, {"Lava", {0.45f, 0.08f, 0.05f}, {1.0f, 0.55f, 0.15f}, {0.2f, 0.05f, 0.03f}, Pattern::Zigzag, {1.0f, 0.6f, 0.1f}, Headwear::None, kNone, 0.5f}},
    {kCoins, {"Ocean Wave", {0.1f, 0.45f, 0.8f}, {0.8f, 0.95f, 1.0f}, kOrange, Pattern::Zigzag, kWhite}},
    {kMoney, {"Mint Choc", {0.6f, 0.95f, 0.8f}, {0.95f, 1.0f, 0.95f}, {0.35f, 0.2f, 0.12f}, Pattern::Dots, {0.35f, 0.2f, 0.12f}}},
    {kCoins, {"Candy Stripe", kWhite, {1.0f, 0.88f, 0.9f}, kRed, Pattern::Bands, kRed}},
    {kCoins, {"Checkers", kWhite, {0.88f, 0.88f, 0.9f}, kRed, Pattern::Checks, kBlack}},
    {kCoins, {"King", kGold, {1.0f, 0.95f, 0.75f}, {0.9f, 0.35f, 0.1f}, Pattern::None, kNone, Headwear::Crown, {1.0f, 0.85f, 0.2f}}},
    {kCoins, {"Devil", {0.8f, 0.12f, 0.1f}, {1.0f, 0.6f, 0.4f}, kBlack, Pattern::None, kNone, Headwear::Horns, {0.22f, 0.05f, 0.05f}}},
    {kCoins, {"Angel", {0.98f, 0.98f, 1.0f}, {0.88f, 0.92f, 1.0f}, {1.0f, 0.8f, 0.4f}, Pattern::None, kNone, Headwear::Halo, {1.0f, 0.9f, 0.35f}, 0.15f}},
    {kMoney, {"Ninja", kBlack, {0.25f, 0.25f, 0.3f}, {0.5f, 0.5f, 0.55f}, Pattern::None, kNone, Headwear::Headband, kRed}},
    {kCoins, {"Robot", {0.7f, 0.74f, 0.8f}, {0.52f, 0.57f, 0.64f}, {0.4f, 0.42f, 0.48f}, Pattern::Checks, {0.58f, 0.63f, 0.7f}, Headwear::Antenna, kRed}},
    {kMoney, {"Pirate", {0.15f, 0.2f, 0.42f}, {0.92f, 0.86f, 0.75f}, kOrange, Pattern::Bands, kWhite, Headwear::Bandana, kRed}},
    {kCoins, {"Punk", {0.55f, 0.2f, 0.75f}, {0.85f, 0.7f, 0.95f}, kBlack, Pattern::None, kNone, Headwear::Mohawk, {0.3f, 1.0f, 0.3f}}},
    {kMoney, {"Cool Shades", {0.1f, 0.7f, 0.7f}, {0.8f, 1.0f, 0.95f}, kOrange, Pattern::None, kNone, Headwear::Shades, kBlack}},
    {kMoney, {"Top Hat", {0.45f, 0.47f, 0.52f}, kWhite, kOrange, Pattern::None, kNone, Headwear::TopHat, kBlack}},
    {kMoney, {"Love Bird", {1.0f, 0.66f, 0.76f}, kWhite, kOrange, Pattern::Hearts, {0.9f, 0.12f, 0.3f}}},
    {kMoney, {"Galaxy", {0.08f, 0.06f, 0.22f}, {0.3f, 0.2f, 0.52f}, {0.8f, 0.75f, 1.0f}, Pattern::Galaxy, {0.92f, 0.88f, 1.0f}, Headwear::None, kNone, 0.25f}},
    {kMoney, {"Ghost", {0.9f, 0.94f, 1.0f}, kWhite, {0.55f, 0.6f, 0.75f}, Pattern::None, kNone, Headwear::None, kNone, 0.1f, 0.55f}},
    {kMoney, {"Golden", {1.0f, 0.75f, 0.15f}, {1.0f, 0.9f, 0.5f}, {0.85f, 0.4f, 0.05f}, Pattern::Scales, {0.85f, 0.55f, 0.05f}, Headwear::None, kNone, 0.45f}},
    {kMoney, {"Rainbow", kWhite, kWhite, kOrange, Pattern::Rainbow}},
};

// No wing is Free, so each row has a key and a wing's item number equals its selection index.
// Names are not unique: indexes 12 and 19 are both "Pink Butterfly Wing", so a wing must be
// identified by its index.
constexpr Row<WingLook> kWings[] = {
    {kGiven, {"Deafult White Wing", WingForm::Feather, kWhite, {0.84f, 0.88f, 0.98f}, {0.62f, 0.68f, 0.8f}}},
    {kCoins, {"Deafult Cayan Wing", WingForm::Feather, kCyan, {0.62f, 0.95f, 1.0f}, {0.08f, 0.5f, 0.66f}}},
    {kMoney, {"Deafult Black Wing", WingForm::Feather, {0.16f, 0.16f, 0.21f}, {0.32f, 0.32f, 0.4f}, {0.04f, 0.04f, 0.06f}}},
    {kCoins, {"Plan Wing", WingForm::Plane, {0.82f, 0.84f, 0.88f}, kRed, {0.4f, 0.45f, 0.55f}}},
    {kCoins, {"White Ball Black Headphone", WingForm::Headphone, kWhite, kBlack, {0.5f, 0.5f, 0.55f}}},
    {kCoins, {"White Circle Wing", WingForm::Circle, kWhite, {0.8f, 0.84f, 0.94f}, {0.55f, 0.6f, 0.7f}}},
    {kMoney, {"Cayan Circle Wing", WingForm::Circle, kCyan, {0.7f, 0.97f, 1.0f}, {0.1f, 0.5f, 0.6f}}},
    {kCoins, {"Red Circle Wing", WingForm::Circle, kRed, {1.0f, 0.55f, 0.5f}, {0.5f, 0.06f, 0.08f}}},
    {kCoins, {"Cayan Red Circle Wing", WingForm::Circle, kCyan, kRed, {0.1f, 0.45f, 0.55f}}},
    {kCoins, {"Pink Circle Wing", WingForm::Circle, kPink, kWhite, {0.7f, 0.25f, 0.45f}}},
    {kCoins, {"White Butterfly Wing", WingForm::Butterfly, kWhite, {0.72f, 0.78f, 0.95f}, {0.3f, 0.3f, 0.4f}, true}},
    {kCoins, {"Cayan Butterfly Wing", WingForm::Butterfly, kCyan, kWhite, {0.05f, 0.35f, 0.45f}, true}},
    {kCoins, {"Pink Butterfly Wing", WingForm::Butterfly, {1.0f, 0.72f, 0.86f}, {1.0f, 0.9f, 0.95f}, {0.7f, 0.3f, 0.5f}}},
    {kMoney, {"Pink Cayan Butterfly Wing", WingForm::Butterfly, kPink, kCyan, {0.25f, 0.15f, 0.3f}, true}},
    {kMoney, {"Black Butterfly Wing", WingForm::Butterfly, {0.13f, 0.12f, 0.16f}, {0.5f, 0.5f, 0.62f}, {0.03f, 0.03f, 0.04f}}},
    {kMoney, {"White BestButterfly Wing", WingForm::BestButterfly, kWhite, {0.25f, 0.55f, 1.0f}, kBlack, true}},
    {kMoney, {"Black BestButterfly Wing", WingForm::BestButterfly, {0.14f, 0.12f, 0.16f}, {1.0f, 0.72f, 0.2f}, {0.5f, 0.42f, 0.12f}, true}},
    {kMoney, {"Black White Butterfly Wing", WingForm::Butterfly, {0.12f, 0.12f, 0.15f}, kWhite, kWhite, true}},
    {kCoins, {"Cayan BestButterfly Wing", WingForm::BestButterfly, kCyan, {1.0f, 0.88f, 0.3f}, kBlack, true}},
    {kCoins, {"Pink Butterfly Wing", WingForm::Butterfly, {1.0f, 0.32f, 0.64f}, kWhite, {0.45f, 0.08f, 0.28f}, true}},
    {kMoney, {"White Hillecopter Wing", WingForm::Rotor, kWhite, kRed, {0.5f, 0.52f, 0.58f}}},
    {kCoins, {"Black  Hillecopter Wing", WingForm::Rotor, kBlack, {0.42f, 0.42f, 0.48f}, {0.3f, 0.3f, 0.34f}}},
    {kCoins, {"Black White Hillecopter Wing", WingForm::Rotor, kBlack, kWhite, {0.3f, 0.3f, 0.34f}}},
    {kMoney, {"Cayan Hillecopter Wing", WingForm::Rotor, kCyan, kWhite, {0.1f, 0.45f, 0.55f}}},
    {kCoins, {"Pink Hillecopter Wing", WingForm::Rotor, kPink, {1.0f, 0.9f, 0.3f}, {0.6f, 0.25f, 0.4f}}},
    {kCoins, {"Giant Wing", WingForm::Giant, kWhite, {1.0f, 0.8f, 0.3f}, {0.8f, 0.6f, 0.2f}, false, 0.15f}},
    {kMoney, {"White Cool Wing", WingForm::Cool, {0.92f, 0.95f, 1.0f}, {0.6f, 0.9f, 1.0f}, {0.2f, 0.8f, 1.0f}, false, 0.6f}},
    {kMoney, {"Black Cool  Wing", WingForm::Cool, {0.12f, 0.1f, 0.15f}, {0.45f, 0.2f, 0.6f}, {1.0f, 0.25f, 0.3f}, false, 0.6f}},
};

// Only the first tail is Free, so a tail's item number is its selection index minus 1: Fan Tail is
// index 2 and item 1. A row that sets the last value must also write the one before it, as Fan
// Tail does with 0, 5.
constexpr Row<TailLook> kTails[] = {
    {kFree,  {"Blue Feather Tail", TailForm::Plate, {0.2f, 0.4f, 0.85f}, {0.5f, 0.7f, 1.0f}}},
    {kCoins, {"Red Feather Tail", TailForm::Plate, {0.85f, 0.2f, 0.2f}, {1.0f, 0.62f, 0.5f}}},
    {kCoins, {"Fan Tail", TailForm::Fan, kWhite, {0.72f, 0.78f, 0.9f}, 0, 5}},
    {kCoins, {"Swallow Tail", TailForm::Fork, {0.15f, 0.15f, 0.25f}, {0.9f, 0.3f, 0.2f}}},
    {kMoney, {"Peacock Tail", TailForm::Peacock, {0.1f, 0.6f, 0.45f}, {0.2f, 0.4f, 0.95f}, 0.3f, 7}},
    {kCoins, {"Fox Tail", TailForm::Brush, {1.0f, 0.5f, 0.15f}, kWhite}},
    {kMoney, {"Comet Tail", TailForm::Comet, {0.5f, 0.85f, 1.0f}, kWhite, 0.8f, 4}},
    {kMoney, {"Rocket Tail", TailForm::Rocket, {0.75f, 0.78f, 0.85f}, {1.0f, 0.55f, 0.1f}, 0.9f}},
    {kMoney, {"Dragon Tail", TailForm::Spikes, {0.2f, 0.65f, 0.3f}, {0.95f, 0.8f, 0.2f}, 0, 5}},
    {kMoney, {"Mermaid Tail", TailForm::Fin, {0.1f, 0.7f, 0.7f}, {0.6f, 1.0f, 0.9f}}},
    {kCoins, {"Lion Tail", TailForm::Tuft, {0.9f, 0.7f, 0.35f}, {0.55f, 0.3f, 0.1f}}},
    {kMoney, {"Rainbow Ribbon", TailForm::Ribbon, kWhite, kWhite, 0.2f, 5}},
    {kCoins, {"Devil Tail", TailForm::Spade, {0.8f, 0.1f, 0.1f}, {0.3f, 0.02f, 0.02f}}},
    {kMoney, {"Star Tail", TailForm::Star, {1.0f, 0.85f, 0.2f}, {0.6f, 0.6f, 0.7f}, 0.7f}},
    {kMoney, {"Propeller Tail", TailForm::Propeller, {0.9f, 0.75f, 0.2f}, {0.3f, 0.3f, 0.35f}}},
    {kCoins, {"Kite Tail", TailForm::Kite, {0.9f, 0.2f, 0.3f}, {0.3f, 0.5f, 0.95f}, 0, 4}},
    {kCoins, {"Leaf Tail", TailForm::Leaf, {0.35f, 0.75f, 0.25f}, {0.2f, 0.45f, 0.1f}}},
    {kMoney, {"Lightning Tail", TailForm::Bolt, {1.0f, 0.9f, 0.2f}, {1.0f, 1.0f, 0.8f}, 0.8f}},
    {kMoney, {"Scorpion Tail", TailForm::Stinger, {0.45f, 0.3f, 0.2f}, {0.9f, 0.2f, 0.2f}, 0, 5}},
    {kMoney, {"Flower Tail", TailForm::Flower, {1.0f, 0.55f, 0.75f}, {1.0f, 0.9f, 0.2f}}},
    {kCoins, {"Ice Crystal Tail", TailForm::Crystal, {0.7f, 0.9f, 1.0f}, {0.9f, 0.97f, 1.0f}, 0.3f}},
    {kMoney, {"Golden Tail", TailForm::Fan, {1.0f, 0.78f, 0.2f}, {1.0f, 0.95f, 0.6f}, 0.5f, 7}},
};
// clang-format on

static_assert(kKinds[0].kind == ItemKind::Skin && kKinds[1].kind == ItemKind::Wing && kKinds[2].kind == ItemKind::Tail,
              "kKinds is indexed by ItemKind");

// N is deduced from the array type, so a new row is counted with no constant to update, and
// passing a plain pointer would not compile. The int result suits the signed indexes it is
// compared with.
template <class Look, size_t N>
constexpr int countOf(const Row<Look> (&)[N]) {
  return static_cast<int>(N);
}

// Reads the table without a bounds check, so the index must already be on the list. The loops
// below keep to that by stopping at itemCount or at an index that was asserted first.
Offer offerOf(ItemKind kind, int index) {
  switch (kind) {
    case ItemKind::Skin:
      return kSkins[index].offer;
    case ItemKind::Wing:
      return kWings[index].offer;
    case ItemKind::Tail:
      return kTails[index].offer;
  }
  // Reached only for a kind that has no case above.
  return Offer::Free;
}

// A Given item takes an item number and a key just as a sold one does. That makes the first wing
// item 0 and the first wing sold for coins item 1.
bool keyed(Offer offer) { return offer != Offer::Free; }
// A given item keeps the coin action it always had.
Currency currencyOf(Offer offer) { return offer == Offer::Money ? Currency::Money : Currency::Coins; }

// Takes any int, negative ones included, so a raw index can be tested before it touches a table.
bool onList(ItemKind kind, int index) { return index >= 0 && index < itemCount(kind); }

}  // namespace

// The kind is used directly as the array index, which is right only while the static_assert above
// holds. A new kind needs its row at the matching place and a case in each switch on ItemKind
// here.
const ItemKindInfo& kindInfo(ItemKind kind) { return kKinds[static_cast<size_t>(kind)]; }

// Supplies the upper bound for onList and for the counting loops. A kind without a case yields 0,
// so onList refuses every index of it.
int itemCount(ItemKind kind) {
  switch (kind) {
    case ItemKind::Skin:
      return countOf(kSkins);
    case ItemKind::Wing:
      return countOf(kWings);
    case ItemKind::Tail:
      return countOf(kTails);
  }
  return 0;
}

// Valid item numbers run from 0 to one less than this count. Of 34 skins 3 are Free, which leaves
// 31 keys, numbered 0 to 30; the wings have 28 keys and the tails 21.
int keyCount(ItemKind kind) {
  int keys = 0;
  // The bool from keyed adds 1 or 0.
  for (int i = 0; i < itemCount(kind); ++i) keys += keyed(offerOf(kind, i));
  return keys;
}

// Takes an item number, not a selection index; the two differ for skins and tails.
std::string ownershipKey(ItemKind kind, int item) {
  ENGINE_ASSERT(item >= 0 && item < keyCount(kind), "an item number outside its kind's ownership keys");
  std::string key(kindInfo(kind).ownershipFamily);
  // Item 0 has the bare family name and later items append their number. The skin key with suffix
  // 1 therefore belongs to the second keyed skin, Bubblegum, at selection index 4.
  if (item > 0) key += std::to_string(item);
  return key;
}

// Unlike shopItem and the look functions, this accepts an index off the list and answers null, so
// callers must test the result. The text belongs to the static tables and must not be freed.
const char* itemName(ItemKind kind, int index) {
  if (!onList(kind, index)) return nullptr;
  switch (kind) {
    case ItemKind::Skin:
      return kSkins[index].look.name;
    case ItemKind::Wing:
      return kWings[index].look.name;
    case ItemKind::Tail:
      return kTails[index].look.name;
  }
  return nullptr;
}

// Finds the item number and position by walking the rows before this one. For Leopard, skin index
// 8, the keyed rows before it are 3 to 7, so item is 5; of those, 3, 4 and 6 are for coins, so
// position is 3.
ShopItem shopItem(ItemKind kind, int index) {
  ENGINE_ASSERT(onList(kind, index), "a selection index outside its kind's list");
  ShopItem shop;
  shop.kind = kind;
  shop.index = index;
  shop.offer = offerOf(kind, index);
  // A Free item gets Coins here too, so the currency alone does not show that something can be
  // bought.
  shop.currency = currencyOf(shop.offer);
  // A Free item returns with item, position and price as ShopItem initialises them.
  if (!keyed(shop.offer)) return shop;
  shop.item = 0;
  shop.position = 0;
  // Stops short of index itself, which makes both counts zero-based: the first keyed row keeps 0
  // for each.
  for (int i = 0; i < index; ++i) {
    const Offer before = offerOf(kind, i);
    if (!keyed(before)) continue;
    ++shop.item;
    // Given rows count among the coin rows, so the second wing, the first one sold for coins, has
    // position 1 rather than 0.
    if (currencyOf(before) == shop.currency) ++shop.position;
  }
  if (shop.forSale()) {
    const ItemKindInfo& info = kindInfo(kind);
    // Prices follow the position within the currency, not the row, so adding a coin item in the
    // middle moves the price of each later coin item of that kind.
    shop.price = (shop.currency == Currency::Coins ? info.coinPrices : info.moneyPrices).at(shop.position);
  }
  return shop;
}

// The result is in selection-index order and includes Free and Given items. Each entry recounts
// the rows before it, so the work grows with the square of the list, which is at most 34 rows
// here.
std::vector<ShopItem> shopItems(ItemKind kind) {
  std::vector<ShopItem> items;
  for (int i = 0; i < itemCount(kind); ++i) items.push_back(shopItem(kind, i));
  return items;
}

// Counts keyed rows of one currency, so the two currencies together add up to keyCount. Wings have
// 17 coin actions, 16 for sold wings and one for the Given wing, and 11 money actions.
int buyActionCount(ItemKind kind, Currency currency) {
  int actions = 0;
  for (int i = 0; i < itemCount(kind); ++i) {
    const Offer offer = offerOf(kind, i);
    actions += keyed(offer) && currencyOf(offer) == currency;
  }
  return actions;
}

// Tails have one extra, so their 22 items give 23 actions; for skins and wings the count equals
// the number of items.
int highlightActionCount(ItemKind kind) { return itemCount(kind) + kindInfo(kind).extraHighlights; }

// Turns a buy action, counted from 1, into an item number for ownershipKey, not into a selection
// index. Coin action 3 for skins passes index 3 (item 0), index 4 (item 1) and the money skin at 5
// (item 2), then stops at index 6 and returns item 3.
int itemBoughtBy(ItemKind kind, Currency currency, int action) {
  int item = -1, actions = 0;
  for (int i = 0; i < itemCount(kind); ++i) {
    const Offer offer = offerOf(kind, i);
    if (!keyed(offer)) continue;
    // Advances for keyed rows of both currencies, because ownership keys are numbered across them.
    ++item;
    // The currency test must come first: the increment runs only when it passes, so rows of the
    // other currency are not counted as actions.
    if (currencyOf(offer) == currency && ++actions == action) return item;
  }
  // An action of 0 or less also ends here, since the count is at least 1 whenever it is compared.
  ENGINE_ASSERT(false, "a buy action past the last item of its currency");
  return -1;
}

// The index is a selection index. The reference points into a static table, so it stays valid for
// the whole run and callers need no copy.
const SkinLook& skinLook(int index) {
  ENGINE_ASSERT(onList(ItemKind::Skin, index), "a skin off the list");
  return kSkins[index].look;
}
// Expects an index already known to be on the list; a saved value needs checking against itemCount
// first.
const WingLook& wingLook(int index) {
  ENGINE_ASSERT(onList(ItemKind::Wing, index), "a wing off the list");
  return kWings[index].look;
}
// Takes the selection index, so the tail with item number 0 is found at index 1 here.
const TailLook& tailLook(int index) {
  ENGINE_ASSERT(onList(ItemKind::Tail, index), "a tail off the list");
  return kTails[index].look;
}

}  // namespace progress
