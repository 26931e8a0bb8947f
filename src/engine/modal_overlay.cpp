/*
 * Takes a snapshot of the engine's overlays at construction, then puts each cover query to them
 * afresh.
 */
#include "engine/modal_overlay.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace engine {

ModalOverlays::ModalOverlays(const Engine& engine) {
  // The pointers are borrowed, so this object must not outlive the services; ones installed later
  // are missed.
  for (ModalOverlay* overlay : engine.servicesImplementing<ModalOverlay>()) m_overlays.push_back(overlay);
}

const ModalOverlay* ModalOverlays::screenCover() const {
  for (const ModalOverlay* overlay : m_overlays) {
    if (overlay->coversScreen()) return overlay;
  }
  return nullptr;
}

bool ModalOverlays::coversPoint(Vec2 screenPoint, Vec2 screenSize) const {
  // With no overlays this is false.
  return std::any_of(m_overlays.begin(), m_overlays.end(), [&](const ModalOverlay* overlay) {
    return overlay->coversScreen() || overlay->coversPoint(screenPoint, screenSize);
  });
}

}  // namespace engine
