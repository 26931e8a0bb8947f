// The browser build writes no PNG files: a picture of the game is a screenshot of the page. This stands in for
// backends/png there, so that the screenshot command says so instead of failing to link.

#include "backends/png/png_file.hpp"

namespace engine {

bool writePng(const std::string&, const Image&, std::string& error) {
  error =
      "the browser build writes no PNG files; take a screenshot of the "
      "page instead";
  return false;
}

std::optional<Image> readPng(const std::string&, std::string& error) {
  error = "the browser build reads no PNG files";
  return std::nullopt;
}

}  // namespace engine
