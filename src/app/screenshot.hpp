#pragma once
// Screenshots: the last frame the renderer drew, written as a PNG (folders made as needed).

#include <string>

namespace engine {
class Renderer;
}

namespace app {

// False with `error` set to one line when there is no frame or the file cannot be written.
bool saveScreenshot(engine::Renderer& renderer, const std::string& path, std::string& error);

}  // namespace app
