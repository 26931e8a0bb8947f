#include "app/demo.hpp"

#include <filesystem>
#include <functional>
#include <ostream>

#include "app/script_driver.hpp"
#include "engine/engine.hpp"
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

namespace {

// Says what a command does, then does it.
template <class Args>
void narrate(ScriptDriver& driver, std::ostream& out, std::string (*say)(const Args&)) {
  CommandHandler<Args> inner = driver.handler<Args>();
  if (!inner) return;
  driver.setHandler<Args>([inner, say, &out](const Args& args, ScriptDriver& d) {
    out << "demo: " << say(args) << std::endl;
    return inner(args, d);
  });
}

}  // namespace

void narrateDemo(ScriptDriver& driver, std::ostream& out) {
  narrate<verbs::Press>(driver, out, [](const verbs::Press& a) { return "pressing " + a.object; });
  narrate<verbs::Down>(driver, out, [](const verbs::Down& a) { return "holding " + a.object; });
  narrate<verbs::Up>(driver, out, [](const verbs::Up& a) { return "letting go of " + a.object; });
  narrate<verbs::Tilt>(driver, out, [](const verbs::Tilt& a) {
    return a.x == 0 ? std::string("holding the phone level")
                    : std::string("tilting ") + (a.x > 0 ? "right" : "left") + " (" + engine::formatNumber(a.x) + ")";
  });
  narrate<verbs::ExpectActive>(driver, out, [](const verbs::ExpectActive& a) {
    return "checking that " + a.object + (a.active ? " shows" : " is hidden");
  });
  narrate<verbs::ExpectScene>(
      driver, out, [](const verbs::ExpectScene& a) { return "checking that the scene is \"" + a.name + "\""; });
  narrate<verbs::Scene>(driver, out, [](const verbs::Scene& a) { return "opening the scene \"" + a.name + "\""; });
  // Where the screenshot went, once it is written.
  CommandHandler<verbs::Screenshot> shoot = driver.handler<verbs::Screenshot>();
  if (!shoot) return;
  driver.setHandler<verbs::Screenshot>([shoot, &out](const verbs::Screenshot& args, ScriptDriver& d) {
    CommandResult result = shoot(args, d);
    if (result.kind == CommandResult::Done) {
      out << "demo: screenshot of \"" << d.engine().sceneName() << "\" written to " << args.file << std::endl;
    }
    return result;
  });
}

}  // namespace app
