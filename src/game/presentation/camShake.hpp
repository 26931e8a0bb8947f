#pragma once
// A marker on camera rigs; it has no behaviour of its own.

#include "engine/component.hpp"

namespace game {

class camShake : public engine::Component {};

}  // namespace game
