#pragma once
// Procedural animation clips: keyframed tracks that drive an object's pose, its UI colour or alpha, or the
// active flag of an object below the animator. Clips are plain data, shared by every animator that plays them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.hpp"

namespace engine {

enum class AnimatedProperty {
  Position,  // local position (for UI elements: the anchored position, and z)
  Scale,     // local scale
  Rotation,  // local Euler angles in degrees
  Tint,      // colour of the UI graphic (image or text) on the object
  Alpha,     // alpha of the object's canvas group, else of its UI graphic
  Active,    // the object's active flag (x > 0.5); a step, never blended
};

struct AnimationKey {
  float time = 0;
  Vec4 value{0.0f};
};

struct AnimationTrack {
  // The object driven: "" for the animator's own object, else a path of child names below it ("Panel/Icon").
  std::string path;
  AnimatedProperty property = AnimatedProperty::Position;
  std::vector<AnimationKey> keys;  // in rising time order

  // The value at `time`: held before the first key and after the last, blended linearly between keys
  // (Active steps to the value of the last key at or before `time`).
  Vec4 sample(float time) const;
};

class AnimationClip {
 public:
  explicit AnimationClip(std::string name, float length = 1.0f, bool loop = false)
      : m_name(std::move(name)), m_length(length > 0 ? length : 0.0f), m_loop(loop) {}

  const std::string& name() const { return m_name; }
  float length() const { return m_length; }
  bool loop() const { return m_loop; }
  const std::vector<AnimationTrack>& tracks() const { return m_tracks; }

  // Builders: one call per track, keys as (time, value) pairs; they return the clip for chaining.
  AnimationClip& position(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& scale(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& rotation(std::string path, std::vector<std::pair<float, Vec3>> keys);
  AnimationClip& tint(std::string path, std::vector<std::pair<float, Color>> keys);
  AnimationClip& alpha(std::string path, std::vector<std::pair<float, float>> keys);
  AnimationClip& active(std::string path, std::vector<std::pair<float, bool>> keys);

 private:
  AnimationClip& add(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys);

  std::string m_name;
  float m_length;
  bool m_loop;
  std::vector<AnimationTrack> m_tracks;
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

inline std::shared_ptr<AnimationClip> makeClip(std::string name, float length = 1.0f, bool loop = false) {
  return std::make_shared<AnimationClip>(std::move(name), length, loop);
}

}  // namespace engine
