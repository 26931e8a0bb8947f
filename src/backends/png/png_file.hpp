#pragma once
// PNG files of RGBA images through libpng's simplified API (8 bits per channel, straight alpha). Used for
// screenshots and by the tests that look at them.

#include <optional>
#include <string>

#include "engine/sprite.hpp"

namespace engine {

// Writes `image` to `path` (replacing it). False with `error` set to a reason when it cannot.
bool writePng(const std::string& path, const Image& image, std::string& error);
// Reads any PNG as RGBA; nothing with `error` set when the file is missing or not a PNG.
std::optional<Image> readPng(const std::string& path, std::string& error);

}  // namespace engine
