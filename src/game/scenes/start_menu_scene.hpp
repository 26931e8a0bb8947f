#pragma once
// The scene "startMenu": the title, Play (the phones panel: portrait "thirdMode" or landscape "secondMode"),
// Modes (the black-and-white run "firstMode" and the "playground"), Shop ("shopScene") and Settings (sound,
// music and the social pages), the menu's music, and two empty spots for the watch-ad rewards
// (WatchAdCoinsSpot, WatchAdMoneySpot).

namespace engine {
class Engine;
}

namespace scenes {

void buildStartMenuScene(engine::Engine& engine);

}  // namespace scenes
