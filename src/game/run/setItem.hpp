#pragma once
// A spawn point that, one time in two, puts one random item under one of its candidate parents in its first
// frame.

#include "engine/component.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class setItem : public engine::Component {
 public:
  TemplateList item;
  ObjectList pose;

  void start() override;
  void update() override;

 private:
  int x = 0;
  bool set = true;
};

}  // namespace game
