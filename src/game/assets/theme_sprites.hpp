#pragma once
// The pictures of a run's colour themes, painted in code: for each of the five theme colours, a few bands for
// the top of the screen (a gradient that fades downward, plain, starred or striped) and a glowing strip for
// each side edge. Tinting them white shows them; a transparent tint hides them, so themes cross-fade.

#include <vector>

#include "engine/math.hpp"
#include "engine/sprite.hpp"

namespace assets {

enum class ThemeColour { Blue, Red, Pink, Green, Purple };

inline constexpr ThemeColour kThemeColours[] = {ThemeColour::Blue, ThemeColour::Red, ThemeColour::Pink,
                                                ThemeColour::Green, ThemeColour::Purple};

engine::Color themeColour(ThemeColour colour);
// "Blue", "Red", "Pink", "Green", "Purple".
const char* themeName(ThemeColour colour);
// Every band of one colour (three of them), each a different picture.
std::vector<engine::SpriteRef> themeBands(ThemeColour colour);
// The strip along the left edge of the screen, or the right one; brightest at the edge.
engine::SpriteRef themeEdge(ThemeColour colour, bool left);

}  // namespace assets
