#pragma once
// The shop's four tabs: button1 .. button4 show the page of their tab, hide the others and give each tab button
// its selected or unselected sprite.

#include <vector>

#include "engine/component.hpp"
#include "engine/sprite.hpp"
#include "engine/ui/graphic.hpp"
#include "game/vocab/refs.hpp"

namespace game {

class buttonEffects : public engine::Component {
 public:
  std::vector<Ref<engine::ui::Image>> Buttons;  // the tab buttons, positions 0 to 3
  std::vector<engine::SpriteRef> SelectImages;
  std::vector<engine::SpriteRef> unSelectedImages;
  ObjectList Tables;  // the pages; page k belongs to tab k

  void button1();
  void button2();
  void button3();
  void button4();

 private:
  void show(int tab);
};

}  // namespace game
