#pragma once
// What the look of a skin, wing or tail is made of. The looks themselves are rows of the item table
// (progress/item_kinds.cpp), one an item; the same description drives the 3D model put on the character
// (cosmetic_models.hpp) and the icon of the shop (cosmetic_icons.hpp), so the two always agree. A field left out
// of a row is nothing: no pattern, no headwear, no glow, opaque.

#include <cstddef>

#include "engine/math.hpp"
#include "game/vocab/item_kinds.hpp"

namespace assets {

using engine::Color;

// Whether `index` is a selection index of the kind (the models and icons count in size_t).
inline bool isItem(progress::ItemKind kind, size_t index) {
  return index < static_cast<size_t>(progress::itemCount(kind));
}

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
  Pattern pattern = Pattern::None;
  Color ink{0, 0, 0, 0};  // the pattern's colour
  Headwear headwear = Headwear::None;
  Color headwearColor{0, 0, 0, 0};
  float glow = 0;   // how much the body shines by itself, 0..1
  float alpha = 1;  // below 1: see-through
};

// Feather, Giant, Plane, Butterfly, BestButterfly and Cool wings are flat pictures cut to their outline; Circle,
// Rotor and Headphone wings are built from solid parts.
enum class WingForm { Feather, Giant, Plane, Headphone, Circle, Butterfly, BestButterfly, Rotor, Cool };

struct WingLook {
  const char* name;
  WingForm form;
  Color main;
  Color second;        // spots, rings, the inner disc, blade tips
  Color edge;          // outline and trim
  bool spots = false;  // extra dots on the picture
  float glow = 0;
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
  float glow = 0;
  int count = 0;  // feathers of a fan, segments of a chain (0: the form's own number)
};

}  // namespace assets
