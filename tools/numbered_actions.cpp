// Lists the numbered UI actions of the shop's components from the item table, for the build (src/CMakeLists.txt
// runs it before the game compiles): `numbered_actions FILE` writes FILE, and leaves it untouched when its text
// would not change, so that nothing is compiled again for nothing.
//
// The names are the game's own (buy1 .. buy17 of skinsBuyCoins, Skin1 .. Skin34 of ButtonSkinsManager, Skin and
// Skin1 .. Skin33 of skinsTakingManager, ...); how many there are follows from the rows of the item table. The
// file holds one list a family, as LLVM's .def files do: the lines `FAMILY(name, number)` between
// `#ifdef FAMILY` and `#endif`, and `#undef FAMILY` after them. A component defines FAMILY to what one action
// needs (its declaration, its definition or its entry in the component's table) and includes the file.

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "game/vocab/item_kinds.hpp"

namespace {

using progress::Currency;
using progress::ItemKind;

struct Family {
  const char* macro;      // SKIN_HIGHLIGHT
  const char* component;  // ButtonSkinsManager
  const char* name;       // Skin: the actions are Skin<number>, and plain Skin for the number 0
  int first, last;        // the numbers the actions stand for
};

void write(std::ostream& out, const Family& family) {
  out << "\n// " << family.component << ": " << family.name << (family.first == 0 ? "" : "1") << " .. " << family.name
      << family.last << "\n#ifdef " << family.macro << '\n';
  for (int number = family.first; number <= family.last; ++number) {
    out << family.macro << '(' << family.name;
    if (number > 0) out << number;
    out << ", " << number << ")\n";
  }
  out << "#undef " << family.macro << "\n#endif\n";
}

std::string listing() {
  const auto buys = [](ItemKind kind, Currency currency) { return progress::buyActionCount(kind, currency); };
  // Highlight action Skin<n> marks position n - 1; selection action Skin<i> (Skin for 0) saves index i.
  const Family families[] = {
      {"SKIN_HIGHLIGHT", "ButtonSkinsManager", "Skin", 1, progress::highlightActionCount(ItemKind::Skin)},
      {"WING_HIGHLIGHT", "buttonWingsManager", "Skin", 1, progress::highlightActionCount(ItemKind::Wing)},
      {"TAIL_HIGHLIGHT", "buttonTailsManager", "Skin", 1, progress::highlightActionCount(ItemKind::Tail)},
      {"SKIN_CHOICE", "skinsTakingManager", "Skin", 0, progress::itemCount(ItemKind::Skin) - 1},
      {"WING_CHOICE", "wingsTakingManager", "Skin", 0, progress::itemCount(ItemKind::Wing) - 1},
      {"TAIL_CHOICE", "tailsTakingManager", "Skin", 0, progress::itemCount(ItemKind::Tail) - 1},
      {"SKIN_FOR_COINS", "skinsBuyCoins", "buy", 1, buys(ItemKind::Skin, Currency::Coins)},
      {"SKIN_FOR_MONEY", "skinBuyMoney", "buy", 1, buys(ItemKind::Skin, Currency::Money)},
      {"WING_FOR_COINS", "wingsBuyCoins", "buy", 1, buys(ItemKind::Wing, Currency::Coins)},
      {"WING_FOR_MONEY", "wingsBuyMoney", "buy", 1, buys(ItemKind::Wing, Currency::Money)},
      {"TAIL_FOR_COINS", "tailsBuyCoins", "buy", 1, buys(ItemKind::Tail, Currency::Coins)},
      {"TAIL_FOR_MONEY", "tailsBuyMoney", "buy", 1, buys(ItemKind::Tail, Currency::Money)},
  };
  std::ostringstream out;
  out << "// Written by the build from the item table (src/game/vocab/item_kinds.cpp) with\n"
         "// tools/numbered_actions.cpp: do not edit. No include guard: it is included once per use.\n";
  for (const Family& family : families) write(out, family);
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: numbered_actions FILE\n";
    return 2;
  }
  const std::string text = listing();
  std::ifstream old(argv[1], std::ios::binary);
  const std::string before((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>());
  if (old && before == text) return 0;
  old.close();
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    std::cerr << "numbered_actions: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
