#pragma once
// The first mode's material switch: passing a marker tagged "Mebabae" gives three renderers the white material,
// one tagged "Mehoney" the black one. The materials are shared, never copied per object.

#include "platform/component.hpp"
#include "platform/material.hpp"
#include "platform/mesh_renderer.hpp"
#include "run/refs.hpp"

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
