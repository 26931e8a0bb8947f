#pragma once
// Physics layers of the run scenes. The floor and walls travel with the player and the cleanup trigger
// travels behind it: neither may touch the other, and the cleanup removes only what lies on the track.

namespace scenes {

inline constexpr int kTrackLayer = 0;    // road gates, pickups, barriers, fans
inline constexpr int kPlayerLayer = 1;   // the character and its sensors
inline constexpr int kRigLayer = 2;      // floor, border walls and the sky floor that follow the player
inline constexpr int kCleanupLayer = 3;  // the trigger behind the player

}  // namespace scenes
