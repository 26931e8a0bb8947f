// PNG reading and writing on libpng 1.6 (the simplified png_image API, no setjmp handling of our own).

#include "backends/png/png_file.hpp"

#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

bool writePng(const std::string& path, const Image& image, std::string& error) {
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    error = "the image is empty or its pixels do not match its size";
    return false;
  }
  // Write to a neighbour first and rename, so that a failure never leaves half a picture under `path`.
  const std::string partial = path + ".partial";
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, partial.c_str(), 0, image.rgba.data(), 0, nullptr)) {
    error = png.message[0] ? png.message : std::strerror(errno);
    std::remove(partial.c_str());
    return false;
  }
  if (std::rename(partial.c_str(), path.c_str()) != 0) {
    error = std::strerror(errno);
    std::remove(partial.c_str());
    return false;
  }
  return true;
}

std::optional<Image> readPng(const std::string& path, std::string& error) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    error = png.message;
    return std::nullopt;
  }
  png.format = PNG_FORMAT_RGBA;
  Image image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) {
    error = png.message;
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
