#pragma once
// Materials: how a surface looks. A material is a shared asset (MaterialRef): every renderer that holds the
// same MaterialRef shows a change of it in the next frame drawn; a renderer that should change alone needs a
// copy of its own (Material::clone). Works headless as plain data.
//
// The main colour multiplies the texture (when there is one) and is lit by the scene's light. Named colours
// and floats carry everything else; the renderer reads "_EmissionColor" (light the surface gives off, added
// unlit, with a soft glow around bright objects). "_Color" names the main colour itself.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math.hpp"
#include "engine/sprite.hpp"

namespace engine {

inline constexpr std::string_view kMainColorName = "_Color";
inline constexpr std::string_view kEmissionColorName = "_EmissionColor";

class Material {
 public:
  explicit Material(std::string name = "Material", Color color = Color{}) : m_name(std::move(name)), m_color(color) {}

  const std::string& name() const { return m_name; }

  Color color() const { return m_color; }
  void setColor(Color color) { m_color = color; }

  // Named colours; a name never set reads as transparent black (which emits nothing).
  Color getColor(std::string_view name) const;
  void setColor(std::string_view name, Color color);
  bool hasColor(std::string_view name) const;
  // The emission colour, black unless "_EmissionColor" has been set.
  Color emission() const { return getColor(kEmissionColorName); }

  // Named floats; a name never set reads 0.
  float getFloat(std::string_view name) const;
  void setFloat(std::string_view name, float value);

  // A picture on the surface, mapped by the mesh's texture coordinates; none: the main colour alone.
  const SpriteRef& texture() const { return m_texture; }
  void setTexture(SpriteRef texture) { m_texture = std::move(texture); }

  // Drawn after the opaque objects, blended over them: set when the main colour's alpha is below 1.
  bool transparent() const { return m_color.a < 0.999f; }

  // An independent copy with the same values.
  std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }

 private:
  std::string m_name;
  Color m_color;
  SpriteRef m_texture;
  std::map<std::string, Color, std::less<>> m_colors;
  std::map<std::string, float, std::less<>> m_floats;
};

using MaterialRef = std::shared_ptr<Material>;

inline MaterialRef makeMaterial(std::string name, Color color, Color emission = Color{0, 0, 0, 0}) {
  auto material = std::make_shared<Material>(std::move(name), color);
  if (emission.r > 0 || emission.g > 0 || emission.b > 0) material->setColor(kEmissionColorName, emission);
  return material;
}

}  // namespace engine
