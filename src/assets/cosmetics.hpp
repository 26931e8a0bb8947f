#pragma once
// The cosmetics catalogue: every skin, wing and tail the character can wear, by selection index, with its name
// and what its look is made of. The same description drives the 3D model put on the character
// (cosmetic_models.hpp) and the icon of the shop (cosmetic_icons.hpp), so the two always agree.

#include <array>
#include <cstddef>

#include "platform/math.hpp"

namespace assets {

using engine::Color;

enum class CosmeticKind { Skin, Wing, Tail };

// A picture on the body: printed on its texture, so it wraps around the body.
enum class Pattern {
  None,
  Bands,
  Stripes,
  Spots,
  Dots,
  Stars,
  Hearts,
  Checks,
  Zigzag,
  Patches,
  Rainbow,
  Scales,
  Galaxy
};

// What a skin wears on its head.
enum class Headwear {
  None,
  Crown,
  Horns,
  Halo,
  Headband,
  Antenna,
  Feelers,
  Bandana,
  Mohawk,
  Shades,
  TopHat,
  Bow,
  Ears,
  Tufts
};

struct SkinLook {
  const char* name;
  Color body;
  Color belly;
  Color beak;
  Pattern pattern;
  Color ink;  // the pattern's colour
  Headwear headwear;
  Color headwearColor;
  float glow;   // how much the body shines by itself, 0..1
  float alpha;  // below 1: see-through
};

// Feather, Giant, Plane, Butterfly, BestButterfly and Cool wings are flat pictures cut to their outline; Circle,
// Rotor and Headphone wings are built from solid parts.
enum class WingForm { Feather, Giant, Plane, Headphone, Circle, Butterfly, BestButterfly, Rotor, Cool };

struct WingLook {
  const char* name;
  WingForm form;
  Color main;
  Color second;  // spots, rings, the inner disc, blade tips
  Color edge;    // outline and trim
  bool spots;    // extra dots on the picture
  float glow;
};

enum class TailForm {
  Plate,
  Fan,
  Fork,
  Peacock,
  Brush,
  Comet,
  Rocket,
  Spikes,
  Fin,
  Tuft,
  Ribbon,
  Spade,
  Star,
  Propeller,
  Kite,
  Leaf,
  Bolt,
  Stinger,
  Flower,
  Crystal
};

struct TailLook {
  const char* name;
  TailForm form;
  Color main;
  Color second;
  float glow;
  int count;  // feathers of a fan, segments of a chain (0: the form's own number)
};

inline constexpr size_t kSkinCount = 34;
inline constexpr size_t kWingCount = 28;
inline constexpr size_t kTailCount = 22;

const std::array<SkinLook, kSkinCount>& skinLooks();
const std::array<WingLook, kWingCount>& wingLooks();
const std::array<TailLook, kTailCount>& tailLooks();

size_t cosmeticCount(CosmeticKind kind);
// The item's name as the shop shows it; null for an index off the catalogue.
const char* cosmeticName(CosmeticKind kind, size_t index);

}  // namespace assets
