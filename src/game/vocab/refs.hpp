#pragma once
// The reference kinds that scenes hand to the game's components: scene objects (a "transform" reference is an
// object whose transform is used), templates to copy, and components. All read null once the target is gone,
// and a component that meets a null reference does nothing with it.

#include <vector>

#include "engine/game_object.hpp"
#include "engine/handle.hpp"
#include "engine/template.hpp"

namespace game {

using ObjectRef = engine::Handle<engine::GameObject>;
using ObjectList = std::vector<ObjectRef>;
using TemplateRef = engine::TemplateRef;
using TemplateList = std::vector<TemplateRef>;

template <class T>
using Ref = engine::Handle<T>;

}  // namespace game
