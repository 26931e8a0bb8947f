#include "game/scenes/run_templates.hpp"

#include <algorithm>

#include "engine/animation_clip.hpp"
#include "engine/animator.hpp"
#include "engine/collider.hpp"
#include "engine/engine.hpp"
#include "engine/particle_system.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_builder.hpp"
#include "game/assets/sprite_library.hpp"
#include "game/kit/Spinner.hpp"
#include "game/run/autoDestroy.hpp"
#include "game/run/destroyMySelf.hpp"
#include "game/run/powers.hpp"
#include "game/scenes/run_layers.hpp"
#include "game/vocab/tags.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using Looks = std::shared_ptr<const RunLooks>;

// A pickup's solid collider (which the player's health counts) and its trigger
// (which removes it) have the same shape and size, so both contacts begin in
// the same step.
void makePickup(GameObject& root, std::string_view tag, float radius) {
  root.setTag(tag);
  root.setLayer(kTrackLayer);
  root.addComponent<engine::SphereCollider>().setRadius(radius);
  auto& grab = root.addComponent<engine::SphereCollider>();
  grab.setRadius(radius);
  grab.setTrigger(true);
  root.addComponent<game::powers>().destroyMe = root;
}

// Gates and obstacles are built a second or two ahead of the player, well
// within sight: they grow into place in their first moments instead of popping
// up. Only the look grows; the collider has its size at once.
void growIn(GameObject& root, const char* look, Vec3 from) {
  // `look` must be the name of a child of `root`, because the clip finds its target by name:
  // "Frame" for the gate, "Look" for the obstacles. The last key is scale 1, so sizes belong on
  // the parts inside that child; a scale set on the child itself would be overwritten.
  constexpr float kSeconds = 0.4f;
  auto clip = engine::makeClip("GrowIn", kSeconds);
  clip->scale(look, {{0.0f, from}, {kSeconds, Vec3(1.0f)}});
  root.addComponent<engine::Animator>().addState("GrowIn", clip);
}

// Warning stripes across the face that meets the player: what hurts is striped
// and square-edged, what is taken is round and smooth, so the two stay apart
// without their colours (in grey, or to a colour-blind eye). The stripes run at
// 45 degrees, each cut to the face's rectangle.
void addHazardStripes(GameObject& look, const RunLooks& looks, Vec3 size) {
  constexpr float kSpacing = 1.6f, kWidth = 0.55f;
  const float w = size.x / 2, h = size.y / 2;
  for (float c = -(w + h) + kSpacing / 2; c < w + h; c += kSpacing) {
    // The stripe is the line x - y = c inside the face.
    const float low = std::max(-h, -w - c), high = std::min(h, w - c);
    const float length = (high - low) * 1.4142f - kWidth;
    if (length <= kWidth) continue;
    const float y = (low + high) / 2;
    addPart(look, "Stripe", looks.cube, looks.barrierEdge, {y + c, y, -size.z / 2 - 0.04f}, {length, kWidth, 0.08f},
            {0, 0, 45});
  }
}

// Returns the object it was given, so a new child can be created and set turning in one
// expression.
GameObject& spinning(GameObject& part, Vec3 degreesPerSecond) {
  part.addComponent<game::Spinner>().degreesPerSecond = degreesPerSecond;
  return part;
}

game::TemplateRef coinTemplate(const char* name, Looks looks, engine::MaterialRef material, float size) {
  return engine::makeTemplate(name, [looks, material, size](GameObject& root) {
    makePickup(root, tags::kCoin, 0.9f * size);
    GameObject& spin = spinning(root.engine().createObject("Spin", &root), {0, 160, 0});
    addPart(spin, "Face", looks->cylinder, material, {0, 0, 0}, Vec3(1.5f, 0.18f, 1.5f) * size, {90, 0, 0});
    addPart(spin, "Rim", looks->cylinder, looks->goldCoin, {0, 0, 0}, Vec3(1.2f, 0.22f, 1.2f) * size, {90, 0, 0});
  });
}

game::TemplateRef burst(const char* name, Color color, int count, float speed) {
  return engine::makeTemplate(name, [color, count, speed](GameObject& root) {
    auto& particles = root.addComponent<engine::ParticleSystem>();
    particles.startColor = color;
    particles.startLifetime = 0.7f;
    particles.startSpeed = speed;
    particles.startSize = 0.45f;
    // With a rate of 0 the particles come from the burst alone, all together. They live 0.7
    // seconds, longer than the 0.2 of the emitter's own duration.
    particles.emissionRate = 0;
    particles.burstCount = count;
    particles.looping = false;
    particles.duration = 0.2f;
    particles.shape = engine::ParticleShape::Sphere;
    particles.shapeRadius = 0.4f;
    particles.endSizeFactor = 0.2f;
    root.addComponent<game::autoDestroy>().destroyMe = root;
  });
}

game::TemplateRef healthBar(int hearts) {
  return engine::makeTemplate("Hearts" + std::to_string(hearts), [hearts](GameObject& root) {
    const engine::SpriteRef heart = assets::librarySprite(root.engine(), "heart");
    root.setTag(tags::kHeart);
    auto& rect = root.addComponent<engine::ui::RectTransform>();
    rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.setSizeDelta({44.0f * 5, 44.0f});
    for (int i = 0; i < hearts; ++i) {
      engine::ui::addImage(root,
                           engine::ui::ElementDef::at("Heart" + std::to_string(i + 1),
                                                      {-88.0f + 44.0f * static_cast<float>(i), 0}, {38, 38}),
                           Color{1, 1, 1, 1}, heart);
    }
  });
}

}  // namespace

RunTemplates makeRunTemplates(std::shared_ptr<const RunLooks> looks, float gateHalfWidth, float frameLead) {
  RunTemplates t;
  const float span = gateHalfWidth * 2;

  t.road = engine::makeTemplate("RoadGate", [looks, span, gateHalfWidth, frameLead](GameObject& root) {
    root.setTag(tags::kSetARoad);
    root.setLayer(kTrackLayer);
    // The gate's trigger reaches far above the corridor: a high flight
    // passes over the gate, and a gate that is missed would leave the track
    // with nothing to build the next one.
    auto& trigger = root.addComponent<engine::BoxCollider>();
    trigger.setSize({span + 4, 160, 2});
    trigger.setTrigger(true);
    const float h = gateHalfWidth;
    GameObject& frame = root.engine().createObject("Frame", &root);
    frame.transform().setLocalPosition({0, 0, -frameLead});
    growIn(root, "Frame", {1.0f, 0.02f, 1.0f});  // the pillars rise from the middle
    addPart(frame, "PillarLeft", looks->cube, looks->pillar, {-h + 0.6f, 0, 0}, {1.2f, span, 1.2f});
    addPart(frame, "PillarRight", looks->cube, looks->pillar, {h - 0.6f, 0, 0}, {1.2f, span, 1.2f});
    addPart(frame, "Lintel", looks->cube, looks->gateGlow, {0, h - 0.5f, 0}, {span, 0.6f, 0.6f});
    addPart(frame, "Sill", looks->cube, looks->gateGlow, {0, -h + 0.4f, 0}, {span, 0.3f, 0.6f});
    // Lamps on the pillars, where the flyer passes them, glow in the colour
    // of the run's theme.
    for (float x : {-h + 0.6f, h - 0.6f}) {
      for (float y : {-h * 0.6f, h * 0.15f}) {
        addPart(frame, "Lamp", looks->sphere, looks->gateLamp, {x, y, 0}, Vec3(1.6f));
      }
    }
  });

  t.regularCoin = coinTemplate("Coin", looks, looks->coin, 1.0f);
  t.coins = {coinTemplate("GoldCoin", looks, looks->goldCoin, 1.35f),
             coinTemplate("StarCoin", looks, looks->starCoin, 1.2f)};

  t.money = engine::makeTemplate("Money", [looks](GameObject& root) {
    makePickup(root, tags::kMoney, 1.0f);
    GameObject& spin = spinning(root.engine().createObject("Spin", &root), {0, 120, 0});
    addPart(spin, "Gem", looks->cube, looks->money, {0, 0, 0}, {1.1f, 1.1f, 1.1f}, {45, 0, 45});
  });

  t.cloud = engine::makeTemplate("Cloud", [looks](GameObject& root) {
    makePickup(root, tags::kFlyingHigh, 1.6f);
    addPart(root, "Puff", looks->sphere, looks->cloud, {0, 0, 0}, {2.6f, 1.8f, 1.8f});
    addPart(root, "PuffLeft", looks->sphere, looks->cloud, {-1.3f, -0.3f, 0}, {1.8f, 1.3f, 1.4f});
    addPart(root, "PuffRight", looks->sphere, looks->cloud, {1.3f, -0.2f, 0}, {1.9f, 1.4f, 1.4f});
  });

  t.healthItems = {engine::makeTemplate("HealthItem", [looks](GameObject& root) {
    makePickup(root, tags::kRestoreHp1, 1.0f);
    GameObject& spin = spinning(root.engine().createObject("Spin", &root), {0, 90, 0});
    addPart(spin, "LobeLeft", looks->sphere, looks->heart, {-0.38f, 0.2f, 0}, {0.95f, 0.95f, 0.7f});
    addPart(spin, "LobeRight", looks->sphere, looks->heart, {0.38f, 0.2f, 0}, {0.95f, 0.95f, 0.7f});
    addPart(spin, "Point", looks->cube, looks->heart, {0, -0.25f, 0}, {0.95f, 0.95f, 0.65f}, {0, 0, 45});
  })};

  t.clock = engine::makeTemplate("Clock", [looks](GameObject& root) {
    makePickup(root, tags::kZawardow, 1.0f);
    addPart(root, "Face", looks->cylinder, looks->clockFace, {0, 0, 0}, {1.8f, 0.2f, 1.8f}, {90, 0, 0});
    GameObject& hands = spinning(root.engine().createObject("Hands", &root), {0, 0, -240});
    hands.transform().setLocalPosition({0, 0, -0.15f});
    addPart(hands, "Long", looks->cube, looks->clockHands, {0, 0.35f, 0}, {0.12f, 0.7f, 0.05f});
    addPart(hands, "Short", looks->cube, looks->clockHands, {0.22f, 0, 0}, {0.45f, 0.12f, 0.05f});
  });

  auto barrier = [looks](const char* name, Vec3 size) {
    return engine::makeTemplate(name, [looks, size](GameObject& root) {
      root.setTag(tags::kObstacle);
      root.setLayer(kTrackLayer);
      root.addComponent<engine::BoxCollider>().setSize(size);
      GameObject& look = root.engine().createObject("Look", &root);
      addPart(look, "Block", looks->cube, looks->barrier, {0, 0, 0}, size);
      addPart(look, "Edge", looks->cube, looks->barrierEdge, {0, 0, -0.05f}, size + Vec3(0.3f, 0.3f, -0.2f));
      addHazardStripes(look, *looks, size);
      growIn(root, "Look", Vec3(0.05f));
    });
  };
  t.barriers = {barrier("BarrierBlock", {8, 8, 1}), barrier("BarrierBar", {18, 2.4f, 1}),
                barrier("BarrierPost", {2.4f, 16, 1})};

  t.fan = engine::makeTemplate("Fan", [looks](GameObject& root) {
    // The whole fan turns, so the cleanup behind the player, which removes what
    // its collider sits on, takes all of it.
    root.setTag(tags::kObstacle);
    root.setLayer(kTrackLayer);
    spinning(root, {0, 0, 70});
    root.addComponent<engine::BoxCollider>().setSize({13, 1.2f, 1});
    GameObject& look = root.engine().createObject("Look", &root);
    addPart(look, "Blade", looks->cube, looks->fan, {0, 0, 0}, {13, 1.2f, 1});
    addHazardStripes(look, *looks, {13, 1.2f, 1});
    addPart(look, "Hub", looks->cylinder, looks->barrierEdge, {0, 0, 0}, {2, 0.8f, 2}, {90, 0, 0});
    growIn(root, "Look", Vec3(0.05f));
  });

  t.trail = engine::makeTemplate("Trail", [](GameObject& root) {
    root.setTag(tags::kDestroyWhenLosing);
    auto& particles = root.addComponent<engine::ParticleSystem>();
    particles.startColor = Color{0.75f, 0.9f, 1.0f, 0.9f};
    particles.startLifetime = 1.2f;
    particles.startSpeed = 1.5f;
    particles.startSize = 0.35f;
    particles.emissionRate = 0;
    particles.burstCount = 10;
    particles.looping = false;
    particles.duration = 0.1f;
    particles.shape = engine::ParticleShape::Sphere;
    root.addComponent<game::destroyMySelf>().destroyMe = root;
  });

  t.coinBurst = burst("CoinBurst", Color{1.0f, 0.85f, 0.25f, 1}, 18, 5);
  t.moneyBurst = burst("MoneyBurst", Color{0.3f, 1.0f, 0.5f, 1}, 18, 5);
  t.hpBurst = burst("HealthBurst", Color{1.0f, 0.35f, 0.45f, 1}, 22, 4);
  t.healRing = burst("HealRing", Color{0.55f, 1.0f, 0.65f, 1}, 28, 7);

  for (int hearts = 1; hearts <= 5; ++hearts) t.healthBars.push_back(healthBar(hearts));
  return t;
}

}  // namespace scenes
