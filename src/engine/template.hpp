#pragma once
// A template is a recipe that builds a fresh object hierarchy: the root gets the template's name and pose,
// then `build` adds the root's components and children. Scenes make templates and hand them to components
// as public fields; Engine::spawn places copies.

#include <functional>
#include <memory>
#include <string>

#include "engine/math.hpp"

namespace engine {

class GameObject;

struct Template {
  std::string name = "Template";
  Vec3 position{0.0f};
  Quat rotation = kIdentity;
  Vec3 scale{1.0f};
  std::function<void(GameObject& root)> build;
};

using TemplateRef = std::shared_ptr<const Template>;

inline TemplateRef makeTemplate(std::string name, std::function<void(GameObject&)> build,
                                Vec3 position = Vec3(0.0f), Quat rotation = kIdentity, Vec3 scale = Vec3(1.0f)) {
  return std::make_shared<const Template>(Template{std::move(name), position, rotation, scale, std::move(build)});
}

}  // namespace engine
