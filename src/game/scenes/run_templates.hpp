#pragma once
// The templates that the run's components copy: the road gate with its trigger, pickups, barriers, the fan,
// trail particles, pickup effects and the health bars.

#include <memory>

#include "engine/template.hpp"
#include "game/vocab/refs.hpp"
#include "game/scenes/run_looks.hpp"

namespace scenes {

struct RunTemplates {
  game::TemplateRef road;
  game::TemplateRef regularCoin;
  game::TemplateList coins;  // the better coins
  game::TemplateRef money;
  game::TemplateRef cloud;   // starts a high flight
  game::TemplateList healthItems;
  game::TemplateRef clock;
  game::TemplateList barriers;
  game::TemplateRef fan;
  game::TemplateRef trail;
  game::TemplateRef coinBurst, moneyBurst, hpBurst, healRing;
  game::TemplateList healthBars;  // healthBars[i]: i + 1 hearts
};

// `gateHalfWidth`: half the corridor's width, so the gate's trigger spans it. `frameLead`: how far the gate's
// frame stands before its trigger (the track's sensor rides as far ahead of the player).
RunTemplates makeRunTemplates(std::shared_ptr<const RunLooks> looks, float gateHalfWidth, float frameLead);

}  // namespace scenes
