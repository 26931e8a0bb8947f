/*
 * Keeps the overlay drawers by address, in the order they were added, and hands out a copy sorted
 * for drawing.
 */
#include "engine/render.hpp"

#include <algorithm>

namespace engine {

void Renderer::addOverlay(OverlayDrawer& drawer) {
  if (std::find(m_overlays.begin(), m_overlays.end(), &drawer) == m_overlays.end()) m_overlays.push_back(&drawer);
}

void Renderer::removeOverlay(OverlayDrawer& drawer) {
  m_overlays.erase(std::remove(m_overlays.begin(), m_overlays.end(), &drawer), m_overlays.end());
}

std::vector<OverlayDrawer*> Renderer::overlays() const {
  std::vector<OverlayDrawer*> ordered = m_overlays;
  // The sort must be stable: equal orders keep the adding order of m_overlays.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const OverlayDrawer* a, const OverlayDrawer* b) { return a->overlayOrder() < b->overlayOrder(); });
  return ordered;
}

}  // namespace engine
