/*
 * Keeps the main colour in a field of its own and other named values in two maps; the by-name
 * colour methods test for the main name first, so both ways of reaching it share one value.
 */
#include "engine/material.hpp"

namespace engine {

Color Material::getColor(std::string_view name) const {
  if (name == kMainColorName) return m_color;
  // find() rather than operator[], so that reading an unknown name adds no entry.
  auto it = m_colors.find(name);
  return it == m_colors.end() ? Color{0, 0, 0, 0} : it->second;
}

void Material::setColor(std::string_view name, Color color) {
  if (name == kMainColorName) {
    m_color = color;
    return;
  }
  auto it = m_colors.find(name);
  // The key string is built only for a new name.
  if (it == m_colors.end()) {
    m_colors.emplace(std::string(name), color);
  } else {
    it->second = color;
  }
}

bool Material::hasColor(std::string_view name) const {
  return name == kMainColorName || m_colors.find(name) != m_colors.end();
}

float Material::getFloat(std::string_view name) const {
  auto it = m_floats.find(name);
  return it == m_floats.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view name, float value) {
  auto it = m_floats.find(name);
  if (it == m_floats.end()) {
    m_floats.emplace(std::string(name), value);
  } else {
    it->second = value;
  }
}

}  // namespace engine
