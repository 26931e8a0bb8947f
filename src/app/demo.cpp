#include "app/demo.hpp"

#include <filesystem>
#include <ostream>

#include "app/screenshot.hpp"
#include "app/script_driver.hpp"
#include "platform/engine.hpp"
#include "platform/render.hpp"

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
  const std::string text = "scene gallery\n"
                           "seconds 1\n"
                           "screenshot " + shot("demo-gallery-1.png") + "\n"
                           "seconds 2\n"
                           "screenshot " + shot("demo-gallery-2.png") + "\n";
  std::string error;
  std::optional<Script> script = parseScript(text, "built-in demo", error);
  ENGINE_ASSERT(script, "the built-in demo script parses");
  return *script;
}

void narrateDemo(ScriptDriver& driver, std::ostream& out) {
  driver.addHandler("scene", [&out](const ScriptCommand& command, ScriptDriver& d) {
    out << "demo: opening the scene \"" << command.words[0] << "\"" << std::endl;
    d.engine().loadScene(command.words[0]);
    return CommandResult::done(1);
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
