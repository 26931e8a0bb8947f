#include "backends/sdl/window_placement.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

WindowRect placeWindow(const WindowRect& usable, const WindowFrame& frame, int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  const int roomX = std::max(usable.width - frame.left - frame.right, 1);
  const int roomY = std::max(usable.height - frame.top - frame.bottom, 1);
  // Only ever smaller: a large display shows the game at its own size, not blown up.
  const double scale = std::min({1.0, static_cast<double>(roomX) / width, static_cast<double>(roomY) / height});
  WindowRect placed;
  placed.width = std::max(1, static_cast<int>(std::floor(width * scale)));
  placed.height = std::max(1, static_cast<int>(std::floor(height * scale)));
  const int outerWidth = placed.width + frame.left + frame.right;
  const int outerHeight = placed.height + frame.top + frame.bottom;
  // A frame wider than the display itself still keeps the top-left corner (the title bar) on screen.
  placed.x = usable.x + std::max(0, (usable.width - outerWidth) / 2) + frame.left;
  placed.y = usable.y + std::max(0, (usable.height - outerHeight) / 2) + frame.top;
  return placed;
}

}  // namespace engine
