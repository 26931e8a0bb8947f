/*
 * Emits, moves and retires particles on the CPU. Each update() passes the frame time to
 * simulate(), which first ages and moves the living particles, then removes the dead, then emits
 * new ones, so newcomers are not moved twice and find the freed room. Bursts and steady emission
 * both go through emitOne(), which draws from one random state seeded at first use. Positions are
 * stored in the simulation space; simulationToWorld() gives the matrix that places them.
 */
#include "engine/particle_system.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/game_object.hpp"
#include "engine/time.hpp"
#include "engine/transform.hpp"

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717959f;
// Emission never makes up for more than this many seconds at once (a long pause, a huge frame).
constexpr float kMaxEmitCatchUp = 1.0f / 3.0f;

// The state moves on by a fixed step and the result is a scrambled copy of it, so close seeds
// still give unrelated numbers.
uint64_t splitmix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t bitsOf(float value) {
  uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

}  // namespace

void ParticleSystem::seedIfNeeded() {
  if (m_seeded) return;
  m_seeded = true;
  // Copies of one template placed at different points should not emit identical patterns.
  const Vec3 p = transform().position();
  // Object name, position and randomSeed alone decide the sequence, so equal values repeat the
  // same pattern.
  m_state = (static_cast<uint64_t>(randomSeed) << 32) ^ (bitsOf(p.x) * 0x100000001B3ull) ^ (bitsOf(p.y) << 21) ^
            (bitsOf(p.z) << 7);
  for (char c : gameObject().name()) m_state = (m_state ^ static_cast<uint8_t>(c)) * 0x100000001B3ull;
}

float ParticleSystem::nextFloat() {
  // Keeps the top 24 bits, which a float holds exactly: the result is in [0, 1) and never rounds
  // up to 1.
  return static_cast<float>(splitmix(m_state) >> 40) * (1.0f / 16777216.0f);
}

void ParticleSystem::start() {
  if (playOnAwake) play();
}

void ParticleSystem::update() { simulate(static_cast<float>(time().deltaTime())); }

void ParticleSystem::play() {
  // Calling play() while playing changes nothing; after a stop it starts the clock again and
  // repeats the burst.
  if (m_playing) return;
  m_playing = true;
  m_playTime = 0.0f;
  m_emitDebt = 0.0f;
  emit(burstCount);
}

// Ends steady emission only; living particles go on until their lifetime is over.
void ParticleSystem::stop() { m_playing = false; }

void ParticleSystem::clear() { m_particles.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count && particleCount() < maxParticles; ++i) emitOne(0.0f);
}

Mat4 ParticleSystem::simulationToWorld() const {
  // World particles are already stored in world coordinates. Local ones follow the object's
  // position and rotation, not its scale.
  if (simulationSpace == SimulationSpace::World) return Mat4(1.0f);
  const Transform& t = transform();
  return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

void ParticleSystem::emitOne(float preAge) {
  seedIfNeeded();
  if (startLifetime <= 0.0f || preAge >= startLifetime) return;  // would be dead before it is ever drawn
  Vec3 localPosition{0.0f}, localDirection{0.0f, 0.0f, 1.0f};
  if (shape == ParticleShape::Cone) {
    const float angle = kTwoPi * nextFloat();
    // The square root spreads points evenly over the disc: a quarter of the draws fall within half
    // the radius, which is a quarter of the area.
    const float distance = shapeRadius * std::sqrt(nextFloat());
    const float spread = glm::radians(std::clamp(coneAngle, 0.0f, 90.0f)) * std::sqrt(nextFloat());
    const float c = std::cos(angle), s = std::sin(angle);
    localPosition = {distance * c, distance * s, 0.0f};
    // The same angle places and tilts the particle, so it leans away from the axis on its own
    // side.
    localDirection = {std::sin(spread) * c, std::sin(spread) * s, std::cos(spread)};
  } else {
    // Uniform direction on the sphere, uniform position in the ball.
    const float z = 2.0f * nextFloat() - 1.0f;
    const float angle = kTwoPi * nextFloat();
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    localDirection = {r * std::cos(angle), r * std::sin(angle), z};
    // The cube root does the same for a volume: a draw of 0.125 gives half the radius, which
    // encloses an eighth of the ball.
    localPosition = localDirection * (shapeRadius * std::cbrt(nextFloat()));
  }
  Particle particle;
  if (simulationSpace == SimulationSpace::World) {
    const Transform& t = transform();
    const Quat rotation = t.rotation();
    particle.position = t.position() + rotation * (localPosition * t.lossyScale());
    particle.velocity = rotation * localDirection * startSpeed;
  } else {
    particle.position = localPosition;
    particle.velocity = localDirection * startSpeed;
  }
  particle.color = startColor;
  particle.size = startSize;
  particle.lifetime = startLifetime;
  particle.age = preAge;
  particle.position += particle.velocity * preAge;
  m_particles.push_back(particle);
}

void ParticleSystem::simulate(float seconds) {
  // Written this way round so that NaN is turned away along with zero and negative times.
  if (!(seconds > 0.0f)) return;
  const Vec3 gravity{0.0f, -kGravity * gravityModifier, 0.0f};
  for (Particle& p : m_particles) {
    p.age += seconds;
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    m_particles.end());
  if (!m_playing) return;

  float emitting = std::min(seconds, kMaxEmitCatchUp);
  if (!looping) {
    // Emit only for what is left of the duration: with 1 s in all and 0.9 s played, a 0.25 s frame
    // emits for 0.1 s, then playing ends.
    emitting = std::clamp(duration - m_playTime, 0.0f, emitting);
    if (m_playTime + seconds >= duration) m_playing = false;
  }
  m_playTime += seconds;
  if (emissionRate <= 0.0f || emitting <= 0.0f) return;
  // Particles are spread over the frame as if emitted continuously, each aged by the time since its birth
  // (mid-slot, so that one born "at the end of the frame" with a tiny lifetime is not drawn at all).
  m_emitDebt += emissionRate * emitting;
  // The fraction carries over, so slow rates work at high frame rates. At 50 per second, 0.05 s
  // owes 2.5: two are born now, aged 0.0375 s and 0.0125 s, and 0.5 waits.
  const int due = static_cast<int>(m_emitDebt);
  m_emitDebt -= static_cast<float>(due);
  for (int i = 0; i < due; ++i) {
    if (particleCount() >= maxParticles) {
      // When full, the particles still due are given up rather than owed, so no backlog bursts out
      // later.
      m_emitDebt = 0.0f;
      break;
    }
    const float birth = (static_cast<float>(i) + 0.5f) / static_cast<float>(due);
    emitOne(emitting * (1.0f - birth));
  }
}

Color ParticleSystem::drawColor(const Particle& particle) const {
  Color color = particle.color;
  // Fades in a straight line: a starting alpha of 0.8 is 0.6 after a quarter of the lifetime.
  if (fadeOut && particle.lifetime > 0.0f) color.a *= std::clamp(1.0f - particle.age / particle.lifetime, 0.0f, 1.0f);
  return color;
}

float ParticleSystem::drawSize(const Particle& particle) const {
  const float t = particle.lifetime > 0.0f ? std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f) : 0.0f;
  // Goes from the full size at birth to size * endSizeFactor at death; size 2 with factor 0 is 1
  // halfway.
  return particle.size * (1.0f + (endSizeFactor - 1.0f) * t);
}

}  // namespace engine
