#pragma once
// A particle emitter simulated on the CPU in scaled game time (a time scale of 0 freezes it). The start
// values (colour, lifetime, speed, size) are read when a particle is emitted, so changing them affects only
// the particles emitted afterwards; those already flying keep theirs. Looks-only randomness: each system has
// a generator of its own (randomSeed, mixed with where the system starts), never the engine's Random, so
// particles cannot change the game. The renderer draws particles as camera-facing quads, blended.

#include <cstdint>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

enum class ParticleShape {
  Cone,    // from a disc of shapeRadius, within coneAngle of the object's forward axis
  Sphere,  // from inside a ball of shapeRadius, outwards in every direction
};

enum class SimulationSpace {
  World,  // particles stay where they were emitted when the emitter moves (trails)
  Local,  // particles move with the emitter
};

struct Particle {
  Vec3 position{0.0f};  // in the simulation space
  Vec3 velocity{0.0f};
  Color color;
  float size = 1.0f;
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleSystem : public Component {
 public:
  static constexpr float kGravity = 9.81f;

  // Read at emission.
  Color startColor;
  float startLifetime = 5.0f;  // seconds; at or below 0 a particle dies at once
  float startSpeed = 5.0f;     // units per second
  float startSize = 1.0f;      // world units across

  float emissionRate = 10.0f;  // particles per second while playing
  int burstCount = 0;          // particles emitted at once by play()
  bool looping = true;         // false: emission stops `duration` seconds after play()
  float duration = 5.0f;
  int maxParticles = 1000;     // emission pauses while this many are alive
  ParticleShape shape = ParticleShape::Cone;
  float coneAngle = 25.0f;     // degrees from the forward axis
  float shapeRadius = 0.5f;
  float gravityModifier = 0.0f;  // 1: falls like a dropped stone
  SimulationSpace simulationSpace = SimulationSpace::World;
  bool playOnAwake = true;
  // Over each particle's life: alpha falls to 0 (fadeOut) and size moves to startSize * endSizeFactor.
  bool fadeOut = true;
  float endSizeFactor = 1.0f;
  uint32_t randomSeed = 1;

  void start() override;
  void update() override;

  void play();
  // Stops emitting; particles in flight live out their lifetimes.
  void stop();
  // Removes every particle in flight.
  void clear();
  bool isPlaying() const { return m_playing; }
  void emit(int count);
  // Advances by `seconds` of game time: ages, moves and removes particles, then emits (update calls it).
  void simulate(float seconds);

  const std::vector<Particle>& particles() const { return m_particles; }
  int particleCount() const { return static_cast<int>(m_particles.size()); }
  // The colour and size a particle is drawn with at its age.
  Color drawColor(const Particle& particle) const;
  float drawSize(const Particle& particle) const;
  // Simulation space to world (identity for World).
  Mat4 simulationToWorld() const;

 private:
  void emitOne(float preAge);
  float nextFloat();  // uniform in [0, 1)
  void seedIfNeeded();

  std::vector<Particle> m_particles;
  uint64_t m_state = 0;
  bool m_seeded = false;
  bool m_playing = false;
  float m_emitDebt = 0.0f;  // particles owed by the emission rate, carried between frames
  float m_playTime = 0.0f;
};

}  // namespace engine
