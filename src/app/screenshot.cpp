/*
 * Turns the renderer's last frame into a PNG for the screenshot verb, and tells the driver through
 * drawsFrames whether this run can serve that verb at all. Each failure becomes one line of text,
 * which the handler reports as broken, so the script ends with status 2.
 */
#include "app/screenshot.hpp"

#include <filesystem>

#include "app/script_driver.hpp"
#include "app/script_handlers.hpp"
#include "backends/png/png_file.hpp"
#include "engine/engine.hpp"
#include "engine/render.hpp"

namespace app {

bool saveScreenshot(engine::Renderer& renderer, const std::string& path, std::string& error) {
  if (!renderer.draws()) {
    error = "cannot take a screenshot: this run draws nothing (drop --headless)";
    return false;
  }
  std::optional<engine::Image> frame = renderer.lastFrame();
  if (!frame) {
    error = "cannot take a screenshot: no frame has been drawn yet";
    return false;
  }
  const std::filesystem::path file(path);
  std::error_code ec;
  // Passing ec keeps a failure to make the folders from throwing; a bare file name has no parent
  // path and skips this step.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::string reason;
  if (!engine::writePng(path, *frame, reason)) {
    error = "cannot write the screenshot " + path + " (" + reason + ")";
    return false;
  }
  return true;
}

bool drawsFrames(engine::Engine& engine) {
  const auto* renderer = engine.findService<engine::Renderer>();
  return renderer && renderer->draws();
}

CommandResult handle(const verbs::Screenshot& args, ScriptDriver& driver) {
  std::string error;
  if (!saveScreenshot(driver.engine().service<engine::Renderer>(), args.file, error)) {
    return CommandResult::broken(error);
  }
  return CommandResult::done();
}

}  // namespace app
