#pragma once
// The names of the animator triggers and bools that a component sets and a scene's transitions wait for, spelled once
// for both sides.

#include <string_view>

namespace animator_params {

// The character's wings (the flight controller): open for a high flight, folded after it.
inline constexpr std::string_view kShowWings = "showWings";
inline constexpr std::string_view kHideWings = "hideWings";
// The time-stop overlay (the player's health).
inline constexpr std::string_view kSpaceAnimOn = "spaceAnimOn";
inline constexpr std::string_view kSpaceAnimOff = "spaceAnimOff";
// The settings panel of the start menu, in and out.
inline constexpr std::string_view kExist = "Exist";
inline constexpr std::string_view kHidden = "hidden";
// The first mode's sun, flaring at each plane passed.
inline constexpr std::string_view kOn = "on";
inline constexpr std::string_view kOff = "off";
// A bool: the character wobbles while it is set (after a hit).
inline constexpr std::string_view kShake = "shake";
// The UI gallery's demo animator: a trigger that spins it once and a bool that keeps it big.
inline constexpr std::string_view kSpin = "spin";
inline constexpr std::string_view kBig = "big";

}  // namespace animator_params
