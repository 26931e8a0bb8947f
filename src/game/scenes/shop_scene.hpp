#pragma once
// The shop ("shopScene"): the character on a turning stage wearing the saved skin, wing and tail, and the
// shelf of every skin, wing and tail to buy, try on and wear, with the wallet and the way back to the menu.

namespace engine {
class Engine;
}

namespace scenes {

void buildShopScene(engine::Engine& engine);

}  // namespace scenes
