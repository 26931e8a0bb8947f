#pragma once
// Highlights the select button of the tail being worn: at start the button at the index saved under "Tail",
// later the button whose action Skin<n> was pressed (position n - 1; Skin23 points past a list of 22 tails and
// so leaves every button plain). Every other button gets the plain sprite. Writes nothing to saved progress.

#include <vector>

#include "platform/component.hpp"
#include "platform/sprite.hpp"
#include "platform/ui/button.hpp"
#include "run/refs.hpp"

namespace game {

class buttonTailsManager : public engine::Component {
 public:
  std::vector<Ref<engine::ui::Button>> buttonImage;  // the select buttons, in selection-index order
  engine::SpriteRef selectImage;                     // plain
  engine::SpriteRef selectedImage;                   // the chosen item's button

  void start() override;
  void Skin1();
  void Skin2();
  void Skin3();
  void Skin4();
  void Skin5();
  void Skin6();
  void Skin7();
  void Skin8();
  void Skin9();
  void Skin10();
  void Skin11();
  void Skin12();
  void Skin13();
  void Skin14();
  void Skin15();
  void Skin16();
  void Skin17();
  void Skin18();
  void Skin19();
  void Skin20();
  void Skin21();
  void Skin22();
  void Skin23();

  // Skin1, Skin2, ... in order, for scene builders that bind them to buttons.
  static std::vector<void (buttonTailsManager::*)()> highlightActions();

 private:
  void highlight(int position);
  void ButtonImageSetter();

  int x = 0;
};

}  // namespace game
