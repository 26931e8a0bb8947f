/*
 * Builds keyframe tracks and reads a value out of them at a given time. Each typed builder packs
 * its keys into Vec4 values and hands them to add, which sorts them and appends the track to the
 * clip. Sampling relies on that sorted order, and its caller must unpack the Vec4 according to the
 * track's property.
 */
#include "engine/animation_clip.hpp"

#include <algorithm>

namespace engine {

Vec4 AnimationTrack::sample(float time) const {
  if (keys.empty()) return Vec4(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // First key after `time`; the one before it is at or before `time`.
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const AnimationKey& key) { return t < key.time; });
  // An ordinary time that gets here lies strictly between the first and last key, so next has a
  // key on both sides.
  const AnimationKey& b = *next;
  const AnimationKey& a = *(next - 1);
  if (property == AnimatedProperty::Active || b.time <= a.time) return a.value;
  const float t = (time - a.time) / (b.time - a.time);
  // Keys of 10 at time 1 and 20 at time 3, sampled at 1.5, give t = 0.25 and the value 12.5.
  return a.value + (b.value - a.value) * t;
}

AnimationClip& AnimationClip::add(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys) {
  // The sort must be stable: of two keys at the same time between the ends, the one listed later
  // takes over there, which makes a jump instead of a blend.
  std::stable_sort(keys.begin(), keys.end(), [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
  m_tracks.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

AnimationClip& AnimationClip::position(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  std::vector<AnimationKey> out;
  for (const auto& [t, v] : keys) out.push_back({t, Vec4(v, 0.0f)});
  return add(std::move(path), AnimatedProperty::Position, std::move(out));
}

AnimationClip& AnimationClip::scale(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  std::vector<AnimationKey> out;
  for (const auto& [t, v] : keys) out.push_back({t, Vec4(v, 0.0f)});
  return add(std::move(path), AnimatedProperty::Scale, std::move(out));
}

AnimationClip& AnimationClip::rotation(std::string path, std::vector<std::pair<float, Vec3>> keys) {
  std::vector<AnimationKey> out;
  for (const auto& [t, v] : keys) out.push_back({t, Vec4(v, 0.0f)});
  return add(std::move(path), AnimatedProperty::Rotation, std::move(out));
}

AnimationClip& AnimationClip::tint(std::string path, std::vector<std::pair<float, Color>> keys) {
  std::vector<AnimationKey> out;
  for (const auto& [t, c] : keys) out.push_back({t, Vec4(c.r, c.g, c.b, c.a)});
  return add(std::move(path), AnimatedProperty::Tint, std::move(out));
}

AnimationClip& AnimationClip::alpha(std::string path, std::vector<std::pair<float, float>> keys) {
  std::vector<AnimationKey> out;
  for (const auto& [t, a] : keys) out.push_back({t, Vec4(a, 0.0f, 0.0f, 0.0f)});
  return add(std::move(path), AnimatedProperty::Alpha, std::move(out));
}

AnimationClip& AnimationClip::active(std::string path, std::vector<std::pair<float, bool>> keys) {
  std::vector<AnimationKey> out;
  // The flag travels in x as 1 or 0, which the animator's test against 0.5 turns back into a bool.
  for (const auto& [t, on] : keys) out.push_back({t, Vec4(on ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f)});
  return add(std::move(path), AnimatedProperty::Active, std::move(out));
}

}  // namespace engine
