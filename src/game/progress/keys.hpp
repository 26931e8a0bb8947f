#pragma once
// Every key of the saved-progress store. No other module spells a key string.

#include <string_view>

namespace progress {

// Balances.
inline constexpr std::string_view kCoinsCost = "Coins Cost";
inline constexpr std::string_view kMoneyCost = "Money Cost";
// What the run in progress brought in: 10 per coin, 1 per money item.
inline constexpr std::string_view kCoinsInSingleGame = "Coins in single game";
inline constexpr std::string_view kMoneyInSingleGame = "Money in single game";
// How much of those tallies the balances have received already, so that every
// credit of a run (its losses, the pause menu's way home) pays only what came
// in since the one before.
inline constexpr std::string_view kCoinsCreditedInSingleGame = "Coins credited in single game";
inline constexpr std::string_view kMoneyCreditedInSingleGame = "Money credited in single game";
// The run-lost flag: the string "T" while lost, "F" otherwise.
inline constexpr std::string_view kLose = "Lose";
inline constexpr std::string_view kScore = "Score";
// The highest score a run has ended with on this device; 0 until a run has scored.
inline constexpr std::string_view kBestScore = "Best Score";
// Selected items, 0-based.
inline constexpr std::string_view kSkin = "Skin";
inline constexpr std::string_view kTail = "Tail";
inline constexpr std::string_view kWing = "Wing";
// Settings: 1 on, -1 off, 0 never set ("musicKey" is also 0 while a rewarded ad
// plays).
inline constexpr std::string_view kSoundKey = "soundKey";
inline constexpr std::string_view kMusicKey = "musicKey";
// Tilt settings. Each reads 0 until set, which means the tilt as it always was: 100 % sensitivity, the flat
// device and the centred stick level, not inverted. The levels are sideways readings in thousandths.
inline constexpr std::string_view kTiltSensitivity = "Tilt Sensitivity";  // percent, 50 to 200
inline constexpr std::string_view kTiltLevel = "Tilt Level";              // the accelerometer's level pose
inline constexpr std::string_view kStickLevel = "Stick Level";            // the gamepad stick's level pose
inline constexpr std::string_view kTiltInvert = "Tilt Invert";            // 1: inverted
inline constexpr std::string_view kHasSeenTutorial = "Has Seen Tutorial";
// Accessibility. The size of text and buttons in percent: 125 or 150; anything
// else (0 never set) is 100.
inline constexpr std::string_view kTextSizeKey = "textSizeKey";
// 1 on; -1 off, and 0 never set, are off.
inline constexpr std::string_view kReduceMotionKey = "reduceMotionKey";
inline constexpr std::string_view kLeftHandedKey = "leftHandedKey";
inline constexpr std::string_view kAdPlay = "AD Play";
inline constexpr std::string_view kRlAnimPossible = "RL Anim Possible";

// Values of the string keys.
inline constexpr std::string_view kLost = "T";
inline constexpr std::string_view kNotLost = "F";
inline constexpr std::string_view kTutorialSeen = "True";

// Ownership keys: the family name for item 0, then "OpenSkin1", "OpenSkin2",
// ... (the item number appended, no separator, no leading zeros). The wing
// family keeps its historical spelling. Which kind owns which family and how
// many keys it has: item_kinds.hpp.
inline constexpr std::string_view kOpenSkin = "OpenSkin";
inline constexpr std::string_view kOpendedWing = "OpendedWing";
inline constexpr std::string_view kOpenedTail = "OpenedTail";

}  // namespace progress
