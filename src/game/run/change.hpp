#pragma once
// The first mode's material switch: passing a marker tagged "Mebabae" gives three renderers the white material,
// one tagged "Mehoney" the black one. The materials are shared, never copied per object.

#include "engine/component.hpp"
#include "engine/material.hpp"
#include "engine/mesh_renderer.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class change : public engine::Component {
 public:
  engine::MaterialRef blackMode;
  engine::MaterialRef whiteMode;
  Ref<engine::MeshRenderer> rend;
  Ref<engine::MeshRenderer> secondRend;
  Ref<engine::MeshRenderer> thirdRend;

  void start() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  void give(const engine::MaterialRef& material);
};

}  // namespace game
