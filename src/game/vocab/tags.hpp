#pragma once
// Every tag the game puts on its objects or looks for. Tags are compared exactly, so each one is spelled here and
// nowhere else; the game's own names keep their historical spelling.

#include <string_view>

#include "engine/camera.hpp"

namespace tags {

// The character.
inline constexpr std::string_view kPlayer = "Player";
// The camera the renderer draws through; the engine picks it by this tag.
inline constexpr std::string_view kMainCamera = engine::kMainCameraTag;

// The main run's track: road gates, pickups, barriers and walls.
inline constexpr std::string_view kSetARoad = "setARoad";  // a road gate: scores and builds the next segment
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kMoney = "Money";
inline constexpr std::string_view kRestoreHp1 = "restoreHp1";        // a health item
inline constexpr std::string_view kZawardow = "zawardow";            // a time-stop clock
inline constexpr std::string_view kFlyingHigh = "flyingHigh";        // starts a high flight
inline constexpr std::string_view kObstacle = "Obstacle";            // a barrier: costs a health step and shakes
inline constexpr std::string_view kHudood = "hudood";                // the border walls
inline constexpr std::string_view kTutorialWalls = "tutorialWalls";  // the ground and the sky floor
inline constexpr std::string_view kDestroyWhenLosing = "DestroyWhenLosing";
// The health bar's copies, one per health step left.
inline constexpr std::string_view kHeart = "Heart";

// The first mode: its two planes and the marker orbs that switch its look.
inline constexpr std::string_view kFirstPlane = "firstPlane";    // white
inline constexpr std::string_view kSecondPlane = "secondPlane";  // black
inline constexpr std::string_view kMebabae = "Mebabae";          // the white marker
inline constexpr std::string_view kMehoney = "Mehoney";          // the black marker

// What the pointer highlight may pick.
inline constexpr std::string_view kSelectable = "Selectable";

}  // namespace tags
