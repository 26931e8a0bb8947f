#pragma once
// The 3D models of the cosmetics, one template per wearable item in selection-index order, made from the
// catalogue: skins are the whole body (body, belly, head, beak, eyes, the pattern printed on a texture and any
// headwear), wings hang from two shoulder pivots and flap (rotors spin instead), tails hang from one pivot and
// sway. Copies are named "Skin3", "Wing27", "Tail5". Coordinates are those of the character's model: the body is
// centred on the origin, the head is forward (+z) and up (+y); a skin, wing or tail template is put on at its
// place with an identity pose, except tails, which sit at the back of the body.
//
// Materials and textures are made when a copy is built (the run builds one of each), and textures are kept for
// later copies of the same item (the shop's preview builds them often).

#include <map>
#include <memory>
#include <vector>

#include "game/assets/cosmetics.hpp"
#include "engine/material.hpp"
#include "engine/mesh.hpp"
#include "engine/template.hpp"

namespace assets {

class CosmeticModels : public std::enable_shared_from_this<CosmeticModels> {
 public:
  static std::shared_ptr<CosmeticModels> create();

  // Every item of a kind, in selection-index order.
  std::vector<engine::TemplateRef> templates(progress::ItemKind kind);
  // One item; null for an index off the catalogue.
  engine::TemplateRef item(progress::ItemKind kind, size_t index);

  // Where a tail sits on the body, relative to the tail place (the tail's root pose).
  static constexpr float kTailY = 0.2f;
  static constexpr float kTailZ = -1.4f;
  static constexpr float kTailScale = 1.25f;

  // For the builders (cosmetic_models.cpp).
  struct Meshes {
    engine::MeshRef cube, sphere, cylinder, capsule, sheet;
  };
  const Meshes& meshes() const { return m_meshes; }
  engine::SpriteRef pattern(size_t skin);
  engine::SpriteRef wingPicture(size_t wing);
  engine::SpriteRef tailPicture(size_t tail);

 private:
  CosmeticModels();

  Meshes m_meshes;
  std::map<size_t, engine::SpriteRef> m_patterns, m_wingPictures, m_tailPictures;
};

// A flat two-sided sheet from x = 0 to 1 and z = -0.5 to 0.5 (its picture's front edge at z = 0.5), facing up and
// down: what flat wings and tails are cut from.
engine::MeshRef makeSheetMesh();

}  // namespace assets
