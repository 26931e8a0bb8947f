#include "app/demo.hpp"

#include <filesystem>
#include <functional>
#include <ostream>

#include "app/screenshot.hpp"
#include "app/script_driver.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"
#include "game/progress/keys.hpp"

namespace app {

namespace {

std::string quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace

Script demoScript(const std::string& folder) {
  auto shot = [&](const char* name) { return quote((std::filesystem::path(folder) / name).string()); };
  // The tutorial (the first scene), skipped; its test ad; the menu, after its own test ad, and its phones panel;
  // then a landscape run: fly up, steer, then into the border walls until the health bar is empty.
  // The demo starts with the tutorial even when an earlier demo has seen it.
  std::string text = "prefs set \"" + std::string(progress::kHasSeenTutorial) + "\" str \"\"\n"
                     "seconds 2\n"
                     "screenshot " + shot("demo-tutorial.png") + "\n"
                     "press SkipButton\n"
                     "seconds 1\n"
                     "screenshot " + shot("demo-test-ad.png") + "\n"
                     "seconds 2\n"
                     "expect scene startMenu\n"
                     // Every visit of the menu plays a test ad as soon as one loads.
                     "seconds 2.5\n"
                     "screenshot " + shot("demo-menu.png") + "\n"
                     "press PlayButton\n"
                     "frames 10\n"
                     "press LandscapeButton\n"
                     // One start in three the phones panel's test ad plays first, over the menu.
                     "seconds 2.5\n"
                     "expect scene secondMode\n"
                     "seconds 2\n"
                     "screenshot " + shot("demo-run-start.png") + "\n"
                     "down FlyButton\n"
                     "seconds 1.2\n"
                     "up FlyButton\n"
                     "tilt 0.4\n"
                     "seconds 1\n"
                     "screenshot " + shot("demo-run-flying.png") + "\n";
  for (int touch = 0; touch < 6; ++touch) {
    text += std::string("tilt ") + (touch % 2 ? "-1" : "1") + "\nseconds 2\n";
  }
  // Six walls empty the bar whatever the barriers did before; the continue offer that follows the loss may
  // have come early, so the demo lets its five seconds run out rather than press on it.
  text += "tilt 0\n"
          "seconds 1\n"
          "expect prefs Lose == \"T\"\n"
          "screenshot " + shot("demo-run-lost.png") + "\n"
          // No continue: the losing panel, then home to the menu and on to the shop.
          "seconds 6\n"
          "expect active LosingPanel true\n"
          "screenshot " + shot("demo-losing-panel.png") + "\n"
          "press LosingPanel/Card/Home\n"
          "seconds 3\n"
          "expect scene startMenu\n"
          "press ShopButton\n"
          "seconds 1.5\n"
          "expect scene shopScene\n"
          "screenshot " + shot("demo-shop.png") + "\n"
          // The wings, one of them tried on.
          "press WingsTab\n"
          "press Wings/Preview15\n"
          "seconds 1.5\n"
          "screenshot " + shot("demo-shop-wings.png") + "\n";
  std::string error;
  std::optional<Script> script = parseScript(text, "built-in demo", error);
  ENGINE_ASSERT(script, "the built-in demo script parses");
  return *script;
}

void narrateDemo(ScriptDriver& driver, std::ostream& out) {
  // Says what a command does, then does it.
  auto narrate = [&driver, &out](const std::string& verb, std::function<std::string(const ScriptCommand&)> say) {
    CommandHandler inner = driver.handler(verb);
    if (!inner) return;
    driver.addHandler(verb, [inner, say, &out](const ScriptCommand& command, ScriptDriver& d) {
      out << "demo: " << say(command) << std::endl;
      return inner(command, d);
    });
  };
  narrate("press", [](const ScriptCommand& c) { return "pressing " + c.words[0]; });
  narrate("down", [](const ScriptCommand& c) { return "holding " + c.words[0]; });
  narrate("up", [](const ScriptCommand& c) { return "letting go of " + c.words[0]; });
  narrate("tilt", [](const ScriptCommand& c) {
    const double x = c.numbers[0];
    return x == 0 ? std::string("holding the phone level")
                  : std::string("tilting ") + (x > 0 ? "right" : "left") + " (" + engine::formatNumber(x) + ")";
  });
  narrate("expect active", [](const ScriptCommand& c) {
    return "checking that " + c.words[0] + (c.flag ? " shows" : " is hidden");
  });
  narrate("expect scene", [](const ScriptCommand& c) { return "checking that the scene is \"" + c.words[0] + "\""; });
  driver.addHandler("scene", [&out](const ScriptCommand& command, ScriptDriver& d) {
    out << "demo: opening the scene \"" << command.words[0] << "\"" << std::endl;
    d.engine().loadScene(command.words[0]);
    return CommandResult::done(kFramesToOpenAScene);
  });
  driver.addHandler("screenshot", [&out](const ScriptCommand& command, ScriptDriver& d) {
    std::string error;
    if (!saveScreenshot(d.engine().service<engine::Renderer>(), command.words[0], error)) {
      return CommandResult::broken(error);
    }
    out << "demo: screenshot of \"" << d.engine().sceneName() << "\" written to " << command.words[0] << std::endl;
    return CommandResult::done();
  });
}

}  // namespace app
