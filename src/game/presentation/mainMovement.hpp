#pragma once
// A movement controller with no behaviour of its own.

#include "engine/component.hpp"

namespace game {

class mainMovement : public engine::Component {};

}  // namespace game
