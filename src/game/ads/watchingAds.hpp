#pragma once
// A placeholder of the ad scenes: it has no fields and does nothing at start or in any frame.

#include "engine/component.hpp"

namespace game {

class watchingAds : public engine::Component {};

}  // namespace game
