/*
 * Builds the 3D models of skins, wings and tails from shared primitive meshes and one flat sheet.
 * templates() lists a kind through item(), which wraps buildSkin, buildWing or buildTail in a
 * template; that builder reads the item's look and hangs parts under the root it is given.
 * Pictures are painted on first request and kept in the CosmeticModels object beside the meshes,
 * so models of one item share them. Clips find moving objects by their name path under the root,
 * so names and paths must agree.
 */
#include "game/assets/cosmetic_models.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "game/assets/cosmetic_art.hpp"
#include "engine/animation_clip.hpp"
#include "engine/animator.hpp"
#include "engine/engine.hpp"
#include "engine/mesh_renderer.hpp"

namespace assets {

using engine::GameObject;
using engine::MaterialRef;
using engine::MeshRef;
using engine::Vec3;
using progress::ItemKind;

namespace {

constexpr float kPi = 3.14159265358979f;
// Size handed to the painters of flat wings and flat tails; skin patterns are painted at 128 by 64
// instead.
constexpr int kPictureSize = 128;
constexpr Color kEyeWhite{0.98f, 0.98f, 1.0f, 1};
constexpr Color kPupil{0.08f, 0.08f, 0.12f, 1};
constexpr Color kStem{0.3f, 0.62f, 0.25f, 1};

// The head of the body that skins are built on: headwear and the headphone wing sit around it. Headwear is laid
// out for a head of radius 0.56 and scaled to the real one.
constexpr Vec3 kHead{0.0f, 0.62f, 1.0f};
// The head is drawn as a sphere scaled by twice this radius. With 0.625 the hat scale is about
// 1.116, so a headwear point laid out at 0.56 from the centre lands on the real head's surface.
constexpr float kHeadRadius = 0.625f;
constexpr float kHatScale = kHeadRadius / 0.56f;

// The emission is the colour multiplied by `glow`, so glow 0 gives black emission and glow 1 the
// full colour. Only r, g and b are scaled; the emission's alpha stays 1 whatever the colour's
// alpha is.
MaterialRef material(const std::string& name, Color color, float glow = 0.0f) {
  return engine::makeMaterial(name, color, Color{color.r * glow, color.g * glow, color.b * glow, 1});
}

// The base colour is white so that it does not tint the picture; only `alpha` fades it. A glow has
// to be passed in as a ready emission colour, because the default emission is zero.
MaterialRef textured(const std::string& name, const engine::SpriteRef& picture, float alpha = 1.0f,
                     Color emission = Color{0, 0, 0, 0}) {
  auto m = engine::makeMaterial(name, Color{1, 1, 1, alpha}, emission);
  m->setTexture(picture);
  return m;
}

// Builds the parts of one item under its root.
class Parts {
 public:
  // Both arguments are kept as references, so the root and the meshes must outlive this object.
  // Each builder makes its Parts as a local variable and drops it on return.
  Parts(GameObject& root, const CosmeticModels::Meshes& meshes) : m_root(root), m(meshes) {}

  // Position, angles (in degrees) and scale are local to `parent`, so a part moves, turns and
  // scales with the pivot it hangs on. `name` need not be unique unless a clip has to find the
  // object by it.
  GameObject& part(GameObject& parent, const char* name, const MeshRef& mesh, const MaterialRef& material,
                   Vec3 position, Vec3 scale, Vec3 euler = Vec3(0.0f)) {
    GameObject& object = m_root.engine().createObject(name, &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    object.transform().setLocalScale(scale);
    object.addComponent<engine::MeshRenderer>(mesh, material);
    return object;
  }
  // An object without a mesh that serves as a joint: turning or scaling it acts about `position`.
  // Its name becomes a step in clip paths such as "Sway/Flame".
  GameObject& pivot(GameObject& parent, const char* name, Vec3 position, Vec3 euler = Vec3(0.0f)) {
    GameObject& object = m_root.engine().createObject(name, &parent);
    object.transform().setLocalPosition(position);
    object.transform().setLocalEulerAngles(euler);
    return object;
  }
  // A looping clip on `holder` that rotates the objects at `paths` between two Euler angles and back.
  void swing(GameObject& holder, float period, std::vector<std::pair<std::string, std::pair<Vec3, Vec3>>> tracks) {
    // The first angles are keyed at both 0 and `period`, with the second at the halfway point, so
    // the loop closes without a jump. All tracks share one clip and therefore stay in step.
    auto clip = std::make_shared<engine::AnimationClip>("Loop", period, true);
    for (auto& [path, angles] : tracks) {
      clip->rotation(path, {{0.0f, angles.first}, {period / 2, angles.second}, {period, angles.first}});
    }
    // Each call adds an Animator to the holder. The builders below add at most one per root, which
    // is why a tail with its own clip turns the common sway off.
    holder.addComponent<engine::Animator>().addState("Loop", clip);
  }
  // A looping clip that turns `path` once around `axis` per period.
  void spin(GameObject& holder, const std::string& path, float period, Vec3 axis) {
    auto clip = std::make_shared<engine::AnimationClip>("Spin", period, true);
    // The keys run from 0 to 360 degrees about the axis, so the last pose equals the first and the
    // loop shows no seam.
    clip->rotation(path, {{0.0f, Vec3(0.0f)}, {period, axis * 360.0f}});
    holder.addComponent<engine::Animator>().addState("Spin", clip);
  }

  GameObject& root() { return m_root; }
  const CosmeticModels::Meshes& meshes() const { return m; }

 private:
  GameObject& m_root;
  const CosmeticModels::Meshes& m;
};

// --- Skins --------------------------------------------------------------------------------------------------

void buildHeadwear(Parts& p, GameObject& head, const SkinLook& look) {
  const auto& m = p.meshes();
  const Color c = look.headwearColor;
  // Only the crown gives this common material a glow of 0.25. The halo and the antenna light make
  // brighter materials of their own.
  const MaterialRef wear = material("Headwear", c, look.headwear == Headwear::Crown ? 0.25f : 0.0f);
  switch (look.headwear) {
    case Headwear::None:
      break;
    case Headwear::Crown:
      p.part(head, "CrownBand", m.cylinder, wear, Vec3(0, 0.6f, -0.05f), {0.72f, 0.1f, 0.72f});
      for (int i = 0; i < 5; ++i) {
        // Five points 72 degrees apart on a circle of radius 0.3. Point 0 is at the front, at z =
        // -0.05 + 0.3 = 0.25; point 1 has angle 72 and lies at about x = 0.285, z = 0.043.
        const float angle = 2.0f * kPi * static_cast<float>(i) / 5.0f;
        const Vec3 at = Vec3(0.3f * std::sin(angle), 0.78f, -0.05f + 0.3f * std::cos(angle));
        p.part(head, "CrownPoint", m.cube, wear, at, {0.14f, 0.14f, 0.14f}, {45, angle * 180 / kPi, 45});
      }
      p.part(head, "CrownJewel", m.sphere, material("Jewel", {0.9f, 0.15f, 0.25f, 1}, 0.3f), Vec3(0, 0.62f, 0.3f),
             Vec3(0.14f));
      break;
    case Headwear::Horns:
      for (float side : {-1.0f, 1.0f}) {
        p.part(head, "Horn", m.capsule, wear, Vec3(side * 0.32f, 0.62f, -0.05f), {0.15f, 0.22f, 0.15f},
               {0, 0, -side * 28});
      }
      break;
    case Headwear::Halo: {
      const MaterialRef gold = material("Halo", c, 0.9f);
      for (int i = 0; i < 12; ++i) {
        // Twelve beads 30 degrees apart on a circle of radius 0.42. Neighbours are about 0.22
        // apart and 0.13 wide, so the ring reads as separate beads with gaps.
        const float angle = 2.0f * kPi * static_cast<float>(i) / 12.0f;
        p.part(head, "HaloBead", m.sphere, gold, Vec3(0.42f * std::sin(angle), 1.0f, -0.05f + 0.42f * std::cos(angle)),
               Vec3(0.13f));
      }
      break;
    }
    case Headwear::Headband:
      p.part(head, "Band", m.cylinder, wear, Vec3(0, 0.33f, 0), {1.04f, 0.09f, 1.04f});
      for (float side : {-1.0f, 1.0f}) {
        p.part(head, "BandTail", m.cube, wear, Vec3(side * 0.12f, 0.26f, -0.65f), {0.08f, 0.05f, 0.5f},
               {25, side * 22, 0});
      }
      break;
    case Headwear::Antenna:
      p.part(head, "Mast", m.cylinder, material("Mast", {0.45f, 0.48f, 0.55f, 1}), Vec3(0, 0.8f, -0.05f),
             {0.05f, 0.25f, 0.05f});
      p.part(head, "Light", m.sphere, material("Light", c, 0.8f), Vec3(0, 1.1f, -0.05f), Vec3(0.2f));
      break;
    case Headwear::Feelers:
      for (float side : {-1.0f, 1.0f}) {
        p.part(head, "Feeler", m.cylinder, wear, Vec3(side * 0.2f, 0.8f, 0.1f), {0.04f, 0.28f, 0.04f},
               {20, 0, -side * 22});
        p.part(head, "FeelerTip", m.sphere, wear, Vec3(side * 0.31f, 1.06f, 0.2f), Vec3(0.13f));
      }
      break;
    case Headwear::Bandana:
      p.part(head, "Bandana", m.cylinder, wear, Vec3(0, 0.4f, -0.03f), {1.18f, 0.16f, 1.14f});
      p.part(head, "Knot", m.sphere, wear, Vec3(0, 0.38f, -0.6f), Vec3(0.22f));
      p.part(head, "Patch", m.cylinder, material("Patch", kPupil), Vec3(-0.28f, 0.18f, 0.6f), {0.3f, 0.02f, 0.3f},
             {90, 0, 0});
      break;
    case Headwear::Mohawk:
      for (int i = 0; i < 5; ++i) {
        // `t` runs from 0 at the back to 1 at the front, and the sine makes the middle spike
        // tallest. For i = 2, t is 0.5 and the height 0.48; centring it at 0.5 + 0.24 = 0.74 keeps
        // its foot at 0.5, the same as its neighbours' before the tilt.
        const float t = static_cast<float>(i) / 4.0f;
        const float height = 0.3f + 0.18f * std::sin(t * kPi);
        p.part(head, "Spike", m.cube, wear, Vec3(0, 0.5f + height / 2, -0.45f + 0.85f * t), {0.09f, height, 0.18f},
               {-20 + 40 * t, 0, 0});
      }
      break;
    case Headwear::Shades:
      for (float side : {-1.0f, 1.0f}) {
        p.part(head, "Lens", m.cube, wear, Vec3(side * 0.28f, 0.19f, 0.62f), {0.3f, 0.2f, 0.06f});
      }
      p.part(head, "Bridge", m.cube, wear, Vec3(0, 0.21f, 0.64f), {0.2f, 0.05f, 0.05f});
      break;
    case Headwear::TopHat:
      p.part(head, "Brim", m.cylinder, wear, Vec3(0, 0.57f, -0.05f), {0.95f, 0.03f, 0.95f});
      p.part(head, "HatCrown", m.cylinder, wear, Vec3(0, 0.92f, -0.05f), {0.6f, 0.35f, 0.6f});
      p.part(head, "HatBand", m.cylinder, material("HatBand", {0.85f, 0.15f, 0.2f, 1}), Vec3(0, 0.67f, -0.05f),
             {0.62f, 0.06f, 0.62f});
      break;
    case Headwear::Bow:
      for (float side : {-1.0f, 1.0f}) {
        p.part(head, "BowLoop", m.cube, wear, Vec3(0.3f + side * 0.15f, 0.55f, 0.05f), {0.28f, 0.22f, 0.08f},
               {0, 0, side * 25});
      }
      p.part(head, "BowKnot", m.sphere, material("BowKnot", art::shade(c, 0.8f)), Vec3(0.3f, 0.55f, 0.08f),
             Vec3(0.12f));
      break;
    case Headwear::Ears:
      for (float side : {-1.0f, 1.0f}) {
        p.part(head, "Ear", m.sphere, wear, Vec3(side * 0.42f, 0.47f, -0.1f), {0.38f, 0.38f, 0.18f});
        p.part(head, "EarInside", m.sphere, material("EarInside", art::mix(c, look.belly, 0.5f)),
               Vec3(side * 0.42f, 0.47f, -0.02f), {0.2f, 0.2f, 0.08f});
      }
      break;
    case Headwear::Tufts:
      for (float side : {-1.0f, 1.0f}) {
        p.part(head, "Tuft", m.cube, wear, Vec3(side * 0.36f, 0.58f, -0.1f), {0.14f, 0.35f, 0.14f}, {0, 0, -side * 30});
      }
      break;
  }
}

// Lays a body, belly, head, beak and eyes around fixed positions and leaves the headwear to
// buildHeadwear. `index` must already be a valid skin; item() checks that before it makes the
// template.
void buildSkin(CosmeticModels& models, GameObject& root, size_t index) {
  const SkinLook& look = progress::skinLook(static_cast<int>(index));
  Parts p(root, models.meshes());
  const auto& m = models.meshes();
  MaterialRef body;
  // Zigzag and Galaxy glow in half-strength ink colour, the others in the body colour. With
  // look.glow 0 both cases give black, so such a skin does not shine.
  const Color emission =
      look.pattern == Pattern::Zigzag || look.pattern == Pattern::Galaxy
          ? Color{look.ink.r * look.glow * 0.5f, look.ink.g * look.glow * 0.5f, look.ink.b * look.glow * 0.5f, 1}
          : Color{look.body.r * look.glow, look.body.g * look.glow, look.body.b * look.glow, 1};
  // A patterned skin takes its colours from the painted picture over a white base. A plain one
  // uses the body colour directly and never asks for a picture.
  if (look.pattern != Pattern::None) {
    body = textured("SkinBody", models.pattern(index), look.alpha, emission);
  } else {
    body = engine::makeMaterial("SkinBody", Color{look.body.r, look.body.g, look.body.b, look.alpha}, emission);
  }
  // The capsule stands along y, and 90 degrees about x lays it along z. Its scale is applied
  // before the turn: x = 1.6 is the width, y = 1.2 stretches the length and z = 2.1 becomes the
  // height.
  p.part(root, "Body", m.capsule, body, {0, -0.1f, -0.15f}, {1.6f, 1.2f, 2.1f}, {90, 0, 0});
  // The belly repeats look.alpha so that it fades together with the body and the head; a
  // see-through skin would otherwise show a solid belly.
  p.part(root, "Belly", m.sphere, material("Belly", Color{look.belly.r, look.belly.g, look.belly.b, look.alpha}),
         {0, -0.42f, 0.3f}, {1.25f, 1.05f, 1.7f});
  p.part(root, "Head", m.sphere, body, kHead, Vec3(kHeadRadius * 2));
  p.part(root, "Beak", m.cube, material("Beak", look.beak), kHead + Vec3(0, -0.08f, 0.62f), {0.34f, 0.28f, 0.5f},
         {0, 45, 0});
  const MaterialRef white = material("EyeWhite", kEyeWhite);
  const MaterialRef pupil = material("Pupil", kPupil);
  for (float side : {-1.0f, 1.0f}) {
    p.part(root, "Eye", m.sphere, white, kHead + Vec3(side * 0.3f, 0.2f, 0.5f), Vec3(0.3f));
    p.part(root, "Pupil", m.sphere, pupil, kHead + Vec3(side * 0.32f, 0.22f, 0.62f), Vec3(0.16f));
  }
  // The pivot carries both the head's position and the hat scale, so buildHeadwear needs to know
  // neither. Positions of the parts under it are scaled along with their sizes.
  GameObject& hat = p.pivot(root, "Headwear", kHead);
  hat.transform().setLocalScale(Vec3(kHatScale));
  buildHeadwear(p, hat, look);
}

// --- Wings --------------------------------------------------------------------------------------------------

struct FlatWingSize {
  // `span` is the length from shoulder to tip and `chord` the depth from front to back. `angle` is
  // the middle of the wing beat and `flap` the swing to either side of it, both in degrees;
  // `period` is the time of one full beat.
  float span, chord, angle, flap, period;
};

// Giant, with angle 14 and flap 12, beats between 26 and 2 degrees above level. Flat forms not
// named here fall to the default and beat between 24 and 0.
FlatWingSize flatWingSize(WingForm form) {
  switch (form) {
    case WingForm::Giant:
      return {3.6f, 2.2f, 14, 12, 0.9f};
    case WingForm::Plane:
      return {2.1f, 1.1f, 3, 2, 1.2f};
    case WingForm::Butterfly:
      return {1.8f, 1.8f, 24, 16, 0.45f};
    case WingForm::BestButterfly:
      return {2.1f, 2.1f, 24, 16, 0.5f};
    case WingForm::Cool:
      return {2.2f, 1.5f, 8, 6, 0.8f};
    default:
      return {1.9f, 1.3f, 12, 12, 0.6f};
  }
}

// Flat forms are a painted sheet on each side and return early; the others are built from solid
// parts in the switch. Either way the root receives at most one clip. `index` must be a valid
// wing, as item() ensures.
void buildWing(CosmeticModels& models, GameObject& root, size_t index) {
  const WingLook& look = progress::wingLook(static_cast<int>(index));
  Parts p(root, models.meshes());
  const auto& m = models.meshes();
  // The pivots sit at the shoulders, so a swing turns each wing about its inner end. The clips
  // below look them up as "Left" and "Right".
  GameObject& left = p.pivot(root, "Left", {-0.7f, 0.25f, 0});
  GameObject& right = p.pivot(root, "Right", {0.7f, 0.25f, 0});
  const MaterialRef main = material("WingMain", look.main, look.glow);
  const MaterialRef second = material("WingSecond", look.second, look.glow);
  const MaterialRef edge = material("WingEdge", look.edge, look.glow);
  // Runs the same code for both wings with s = -1 for the left and +1 for the right. Parts are
  // mirrored by multiplying their x by s.
  auto bothSides = [&](auto&& build) {
    build(left, -1.0f);
    build(right, 1.0f);
  };

  if (art::isFlatWing(look.form)) {
    const FlatWingSize size = flatWingSize(look.form);
    const MaterialRef picture =
        textured("WingPicture", models.wingPicture(index), 1.0f,
                 Color{look.main.r * look.glow, look.main.g * look.glow, look.main.b * look.glow, 1});
    // The sheet begins at x = 0, so scaling it by the span grows it outward from the shoulder. The
    // left wing's half turn about z sends x to -x but leaves z alone, so the front edge stays in
    // front.
    bothSides([&](GameObject& side, float s) {
      // The left wing is the right one turned over, which mirrors its picture.
      p.part(side, "Sheet", m.sheet, picture, {0, 0, 0}, {size.span, 1, size.chord}, {0, 0, s < 0 ? 180.0f : 0.0f});
      // The lights follow the aircraft convention of red on the left and green on the right. They
      // sit just inside the tip: 0.97 of the 2.1 span is about 2.04.
      if (look.form == WingForm::Plane) {
        p.part(side, "TipLight", m.sphere,
               material("TipLight", s < 0 ? Color{1, 0.2f, 0.2f, 1} : Color{0.2f, 1, 0.4f, 1}, 1),
               {s * size.span * 0.97f, 0.02f, -0.02f * size.chord}, Vec3(0.14f));
      }
      if (look.form == WingForm::Cool) {
        // A glowing bar along the front edge, from the shoulder to the tip.
        const Vec3 from{0, 0.03f, 0.2f * size.chord}, to{s * size.span, 0.03f, 0.5f * size.chord};
        // The bar is centred between the two ends and stretched to their distance. For Cool, with
        // span 2.2 and chord 1.5, the right bar runs from z = 0.3 to 0.75, so d is (2.2, 0, 0.45),
        // its length about 2.25 and its yaw about -11.6 degrees. The sign is negative because a
        // positive yaw turns +x towards -z.
        const Vec3 d = to - from;
        p.part(side, "EdgeGlow", m.cube, material("EdgeGlow", look.edge, 1.0f), (from + to) * 0.5f,
               {glm::length(d), 0.04f, 0.06f}, {0, -std::atan2(d.z, d.x) * 180 / kPi, 0});
      }
    });
    // A positive turn about z lifts the right tip but lowers the left one, so the left wing's
    // angles are negated and both wings rise together.
    p.swing(root, size.period,
            {{"Left", {Vec3(0, 0, -(size.angle + size.flap)), Vec3(0, 0, -(size.angle - size.flap))}},
             {"Right", {Vec3(0, 0, size.angle + size.flap), Vec3(0, 0, size.angle - size.flap)}}});
    return;
  }

  switch (look.form) {
    case WingForm::Circle:
      bothSides([&](GameObject& side, float s) {
        p.part(side, "Disc", m.cylinder, main, {s * 0.85f, 0, 0}, {1.5f, 0.05f, 1.5f});
        // Ring and dot are each set 0.012 higher than the disc beneath them, and the rim 0.012
        // lower. Without the steps their flat faces would share a plane and flicker.
        p.part(side, "Ring", m.cylinder, second, {s * 0.85f, 0.012f, 0}, {1.0f, 0.05f, 1.0f});
        p.part(side, "Dot", m.cylinder, main, {s * 0.85f, 0.024f, 0}, {0.38f, 0.05f, 0.38f});
        p.part(side, "Rim", m.cylinder, edge, {s * 0.85f, -0.012f, 0}, {1.58f, 0.04f, 1.58f});
      });
      p.swing(root, 0.6f, {{"Left", {Vec3(0, 0, -20), Vec3(0, 0, 0)}}, {"Right", {Vec3(0, 0, 20), Vec3(0, 0, 0)}}});
      break;
    case WingForm::Rotor: {
      p.part(root, "Mast", m.cylinder, edge, {0, 1.3f, 0.1f}, {0.14f, 0.3f, 0.14f});
      GameObject& rotor = p.pivot(root, "Rotor", {0, 1.65f, 0.1f});
      p.part(rotor, "Hub", m.sphere, edge, {0, 0, 0}, {0.34f, 0.2f, 0.34f});
      // Two arms crossing at the hub give four blades. Each tip piece is slightly thicker and
      // wider than its arm, 0.055 against 0.05 and 0.31 against 0.3, so its colour covers the
      // arm's faces.
      for (float yaw : {0.0f, 90.0f}) {
        GameObject& blade = p.pivot(rotor, "Blade", {0, 0, 0}, {0, yaw, 0});
        p.part(blade, "Arm", m.cube, main, {0, 0, 0}, {3.4f, 0.05f, 0.3f});
        for (float s : {-1.0f, 1.0f})
          p.part(blade, "Tip", m.cube, second, {s * 1.5f, 0.004f, 0}, {0.44f, 0.055f, 0.31f});
      }
      // Hub and blades hang on the "Rotor" pivot, so this one track turns them together, while the
      // mast stays still because it hangs on the root.
      p.spin(root, "Rotor", 0.35f, Vec3(0, 1, 0));
      break;
    }
    case WingForm::Headphone: {
      bothSides([&](GameObject& side, float s) {
        p.part(side, "Ball", m.sphere, main, {s * 0.4f, -0.1f, 0.05f}, Vec3(1.0f));
        p.part(side, "SmallBall", m.sphere, main, {s * 0.95f, 0.25f, -0.35f}, Vec3(0.62f));
      });
      // Band, cups and cushions are placed around kHead and hang on the root, not on the side
      // pivots. They therefore stay fixed to the head while the swing below rocks only the balls.
      for (int i = 0; i < 7; ++i) {
        const float angle = kPi * (0.1f + 0.8f * static_cast<float>(i) / 6.0f);
        p.part(root, "Band", m.cube, second, kHead + Vec3(0.8f * std::cos(angle), 0.8f * std::sin(angle), 0),
               {0.13f, 0.34f, 0.2f}, {0, 0, angle * 180 / kPi - 90});
      }
      for (float s : {-1.0f, 1.0f}) {
        p.part(root, "Cup", m.cylinder, second, kHead + Vec3(s * 0.71f, 0, 0), {0.5f, 0.1f, 0.5f}, {0, 0, 90});
        p.part(root, "Cushion", m.cylinder, edge, kHead + Vec3(s * 0.65f, 0, 0), {0.4f, 0.06f, 0.4f}, {0, 0, 90});
      }
      p.swing(root, 0.8f, {{"Left", {Vec3(0, 0, -4), Vec3(0, 0, 6)}}, {"Right", {Vec3(0, 0, 4), Vec3(0, 0, -6)}}});
      break;
    }
    default:
      break;
  }
}

// --- Tails --------------------------------------------------------------------------------------------------

// Along the tail: `back` behind its root, `up` above it, `side` to the right.
Vec3 along(float back, float up = 0.0f, float side = 0.0f) { return {side, up, -back}; }

// Parts hang on the "Sway" pivot at the tail's root, so one clip can move the whole tail. `index`
// must be a valid tail; item() checks it first.
void buildTail(CosmeticModels& models, GameObject& root, size_t index) {
  const TailLook& look = progress::tailLook(static_cast<int>(index));
  Parts p(root, models.meshes());
  const auto& m = models.meshes();
  GameObject& sway = p.pivot(root, "Sway", Vec3(0.0f));
  const MaterialRef main = material("TailMain", look.main, look.glow);
  const MaterialRef second = material("TailSecond", look.second, look.glow);
  // A count of zero or less in the look means five. Forms that do not repeat a part simply ignore
  // it.
  const int count = look.count > 0 ? look.count : 5;
  bool swaying = true;

  // Feathers fanned out behind, flat, alternately in the two colours; returns each feather's tip.
  auto fan = [&](float spread, float length, float width, float lift) {
    std::vector<Vec3> tips;
    for (int i = 0; i < count; ++i) {
      // Spreads the feathers evenly: with a count of 5 and a spread of 80 the yaws are -40, -20,
      // 0, 20 and 40. A single feather takes t = 0.5 and points straight back, which also avoids
      // dividing by zero.
      const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
      const float yaw = (t - 0.5f) * spread;
      // The horizontal part has length 1 and the lift is added on top, so the vector is slightly
      // longer than 1: about 1.02 for a lift of 12 degrees. The tips returned are this vector
      // times the length.
      const Vec3 dir{-std::sin(yaw * kPi / 180), std::sin(lift * kPi / 180), -std::cos(yaw * kPi / 180)};
      p.part(sway, "Feather", m.capsule, i % 2 ? second : main, dir * (length * 0.5f), {width, length * 0.5f, 0.08f},
             {90 - lift, -yaw, 0});
      tips.push_back(dir * length);
    }
    return tips;
  };

  switch (look.form) {
    case TailForm::Plate:
      p.part(sway, "Plate", m.cube, main, along(0.5f, 0.1f), {0.9f, 0.12f, 1.0f}, {-12, 0, 0});
      p.part(sway, "Ridge", m.cube, second, along(0.5f, 0.17f), {0.14f, 0.04f, 0.9f}, {-12, 0, 0});
      p.part(sway, "Tip", m.cylinder, main, along(1.0f, 0.2f), {0.9f, 0.06f, 0.5f}, {-12, 0, 0});
      break;
    case TailForm::Fan:
      fan(80, 1.5f, 0.26f, 12);
      break;
    case TailForm::Peacock:
      // Uses the tips returned by the fan to place an eye on each feather. The dark centre is
      // raised by 0.04 so that it shows above the eye instead of being buried in it.
      for (const Vec3& tip : fan(110, 2.1f, 0.16f, 25)) {
        p.part(sway, "Eye", m.sphere, second, tip, {0.34f, 0.1f, 0.34f});
        p.part(sway, "EyeCentre", m.sphere, material("EyeCentre", {0.1f, 0.15f, 0.35f, 1}), tip + Vec3(0, 0.04f, 0),
               {0.16f, 0.1f, 0.16f});
      }
      break;
    case TailForm::Fork:
      for (float s : {-1.0f, 1.0f}) {
        p.part(sway, "Prong", m.cube, main, along(0.75f, 0.05f, s * 0.22f), {0.16f, 0.08f, 1.5f}, {-6, s * 17, 0});
      }
      p.part(sway, "Band", m.cube, second, along(0.15f, 0.05f), {0.5f, 0.1f, 0.3f});
      break;
    case TailForm::Brush:
      p.part(sway, "Brush", m.capsule, main, along(0.95f, 0.15f), {0.75f, 0.95f, 0.75f}, {80, 0, 0});
      p.part(sway, "BrushTip", m.sphere, second, along(1.85f, 0.3f), Vec3(0.62f));
      break;
    case TailForm::Comet: {
      const float sizes[] = {0.25f, 0.34f, 0.46f, 0.66f, 0.8f, 0.9f};
      float back = 0.3f;
      // The bound of 6 protects the `sizes` array from a larger count. Each step is 0.62 of the
      // new ball's size, so the balls overlap: the first two lie at about 0.455 and 0.666 behind
      // the root.
      for (int i = 0; i < count && i < 6; ++i) {
        back += sizes[i] * 0.62f;
        p.part(sway, "Spark", m.sphere, i + 1 == count ? second : main, along(back, 0.05f * static_cast<float>(i)),
               Vec3(sizes[i]));
      }
      break;
    }
    case TailForm::Rocket: {
      p.part(sway, "Body", m.cylinder, main, along(0.35f), {0.6f, 0.35f, 0.6f}, {90, 0, 0});
      p.part(sway, "Bell", m.cylinder, material("Bell", art::shade(look.main, 0.7f)), along(0.78f),
             {0.82f, 0.1f, 0.82f}, {90, 0, 0});
      // The pivot sits at the mouth of the bell, so scaling it in the clip stretches the flame
      // backwards from there: at the middle key it is a quarter longer and 15 percent thinner.
      GameObject& flame = p.pivot(sway, "Flame", along(0.85f));
      p.part(flame, "Outer", m.capsule, second, along(0.6f), {0.5f, 0.55f, 0.5f}, {90, 0, 0});
      p.part(flame, "Inner", m.capsule, material("Core", {1.0f, 0.92f, 0.4f, 1}, 1.0f), along(0.45f),
             {0.28f, 0.4f, 0.28f}, {90, 0, 0});
      auto flicker = std::make_shared<engine::AnimationClip>("Flicker", 0.16f, true);
      flicker->scale("Sway/Flame", {{0.0f, Vec3(1.0f)}, {0.08f, Vec3(0.85f, 0.85f, 1.25f)}, {0.16f, Vec3(1.0f)}});
      root.addComponent<engine::Animator>().addState("Flicker", flicker);
      // The root already has the flicker's Animator, so the common sway is skipped.
      swaying = false;
      break;
    }
    case TailForm::Spikes: {
      float back = 0.2f;
      for (int i = 0; i < count; ++i) {
        // Each segment is 0.14 smaller than the one before, and the step back shrinks with it: the
        // first lies at 0.62, the second at about 0.98. The size stays above zero for at most
        // eight segments; the eighth is 0.02.
        const float size = 1.0f - 0.14f * static_cast<float>(i);
        back += 0.42f * size;
        p.part(sway, "Segment", m.cube, main, along(back, 0.05f), {0.5f * size, 0.42f * size, 0.5f * size}, {0, 45, 0});
        p.part(sway, "Spike", m.cube, second, along(back, 0.05f + 0.32f * size), Vec3(0.2f * size), {45, 0, 0});
      }
      break;
    }
    case TailForm::Fin:
      // In the sheet tails that lie flat, the yaw of 90 turns the sheet's +x edge to point
      // backwards, so the picture runs from the tail's root to its tip. Fin and Leaf have no
      // emission, while Bolt and Star glow in the main colour.
      p.part(sway, "Fin", m.sheet, textured("Fin", models.tailPicture(index), 1.0f, Color{0, 0, 0, 0}), along(0, 0.05f),
             {2.2f, 1, 1.3f}, {-8, 90, 0});
      break;
    case TailForm::Leaf:
      p.part(sway, "Leaf", m.sheet, textured("Leaf", models.tailPicture(index)), along(0, 0.1f), {1.9f, 1, 1.0f},
             {-15, 90, 0});
      break;
    case TailForm::Bolt:
      p.part(sway, "Bolt", m.sheet,
             textured("Bolt", models.tailPicture(index), 1.0f,
                      Color{look.main.r * look.glow, look.main.g * look.glow, look.main.b * look.glow, 1}),
             along(0, 0.15f), {2.3f, 1, 1.1f}, {-22, 90, 0});
      break;
    case TailForm::Star:
      // The star's sheet is stood upright by a pitch of 90 instead of a yaw. It still grows from
      // its own x = 0, so the side offset of -0.6, half its 1.2 width, centres it.
      p.part(sway, "String", m.cylinder, second, along(0.6f, 0.1f), {0.05f, 0.6f, 0.05f}, {80, 0, 0});
      p.part(sway, "Star", m.sheet,
             textured("Star", models.tailPicture(index), 1.0f,
                      Color{look.main.r * look.glow, look.main.g * look.glow, look.main.b * look.glow, 1}),
             along(1.35f, 0.3f, -0.6f), {1.2f, 1, 1.2f}, {90, 0, 0});
      break;
    case TailForm::Tuft:
      p.part(sway, "Cord", m.cylinder, main, along(0.6f), {0.14f, 0.6f, 0.14f}, {90, 0, 0});
      p.part(sway, "Tuft", m.sphere, second, along(1.35f), Vec3(0.5f));
      for (float s : {-1.0f, 1.0f}) p.part(sway, "Fluff", m.sphere, second, along(1.5f, 0.12f, s * 0.2f), Vec3(0.3f));
      break;
    case TailForm::Ribbon: {
      const Color bands[] = {{0.95f, 0.2f, 0.2f, 1}, {1.0f, 0.6f, 0.1f, 1},   {1.0f, 0.9f, 0.2f, 1},
                             {0.3f, 0.8f, 0.3f, 1},  {0.25f, 0.5f, 0.95f, 1}, {0.6f, 0.3f, 0.85f, 1}};
      for (int k = 0; k < count && k < 6; ++k) {
        const MaterialRef band = material("Ribbon", bands[k], look.glow);
        // Centres the bands on the tail: with six of them the offsets run from -0.325 to 0.325.
        // They are 0.13 apart but 0.15 wide, so neighbours overlap slightly and leave no gap.
        const float offset = 0.13f * (static_cast<float>(k) - (static_cast<float>(count) - 1) / 2);
        for (int j = 0; j < 5; ++j) {
          // Each strip is 1.2 radians further along the wave than the one before. All bands use
          // the same phases, so they undulate as one ribbon.
          const float phase = static_cast<float>(j) * 1.2f;
          p.part(
              sway, "Strip", m.cube, band,
              along(0.25f + 0.42f * static_cast<float>(j), 0.06f * std::sin(phase), offset + 0.14f * std::sin(phase)),
              {0.15f, 0.03f, 0.5f}, {0, 20 * std::cos(phase), 0});
        }
      }
      break;
    }
    case TailForm::Spade:
      p.part(sway, "Cord", m.cylinder, main, along(0.7f), {0.11f, 0.7f, 0.11f}, {90, 0, 0});
      p.part(sway, "Spade", m.cube, main, along(1.55f), {0.48f, 0.08f, 0.48f}, {0, 45, 0});
      p.part(sway, "SpadeEdge", m.cube, second, along(1.55f, -0.01f), {0.56f, 0.06f, 0.56f}, {0, 45, 0});
      break;
    case TailForm::Propeller: {
      p.part(sway, "Shaft", m.cylinder, second, along(0.45f), {0.09f, 0.45f, 0.09f}, {90, 0, 0});
      GameObject& prop = p.pivot(sway, "Prop", along(0.95f));
      p.part(prop, "Hub", m.sphere, second, Vec3(0.0f), Vec3(0.26f));
      p.part(prop, "Blades", m.cube, main, Vec3(0.0f), {0.24f, 1.6f, 0.05f});
      // The path has to include "Sway" because the propeller hangs below that pivot. It turns
      // about z, the line of the shaft, and as this gives the root its Animator the sway is left
      // out.
      p.spin(root, "Sway/Prop", 0.25f, Vec3(0, 0, 1));
      swaying = false;
      break;
    }
    case TailForm::Kite:
      for (int j = 0; j < 6; ++j) {
        // x0 and x1 are the sideways positions of the link's two ends. The x1 of one link equals
        // the x0 of the next, so the six links join into a single wavy string from 0.2 to 2.6
        // behind the root.
        const float x0 = 0.1f * std::sin(static_cast<float>(j)), x1 = 0.1f * std::sin(static_cast<float>(j + 1));
        p.part(sway, "String", m.cube, material("String", art::shade(look.second, 0.7f)),
               along(0.2f + 0.4f * static_cast<float>(j) + 0.2f, 0, (x0 + x1) / 2), {0.06f, 0.06f, 0.42f},
               {0, std::atan2(x1 - x0, 0.4f) * 180 / kPi, 0});
      }
      for (int i = 0; i < count; ++i) {
        const float back = 0.5f + 0.55f * static_cast<float>(i);
        const MaterialRef bow = i % 2 ? second : main;
        for (float s : {-1.0f, 1.0f}) {
          p.part(sway, "Bow", m.cube, bow, along(back, 0, s * 0.14f + 0.1f * std::sin(back * 2.5f)),
                 {0.34f, 0.05f, 0.24f}, {0, s * 30, 0});
        }
      }
      break;
    case TailForm::Stinger: {
      // Segments curl up over the back; the sting carries on the curl.
      float angle = 0;
      Vec3 at{0.0f};
      // Declared outside the loop because the sting is spaced by the size of the last segment.
      // With five segments that is 0.25, which puts its centre 0.25 * 0.6 + 0.14 = 0.29 beyond the
      // last one.
      float size = 0.45f;
      for (int i = 0; i < count; ++i) {
        size = 0.45f - 0.05f * static_cast<float>(i);
        at += Vec3(0, std::sin(angle), -std::cos(angle)) * (size * 0.8f);
        p.part(sway, "Segment", m.sphere, main, at, Vec3(size));
        angle += 0.42f;
      }
      const Vec3 dir{0, std::sin(angle), -std::cos(angle)};
      p.part(sway, "Sting", m.capsule, second, at + dir * (size * 0.6f + 0.14f), {0.14f, 0.2f, 0.14f},
             {angle * 180 / kPi - 90, 0, 0});
      break;
    }
    case TailForm::Flower: {
      p.part(sway, "Stem", m.cylinder, material("Stem", kStem), along(0.55f, 0.2f), {0.06f, 0.58f, 0.06f}, {70, 0, 0});
      p.part(sway, "Leaf", m.sphere, material("Leaf", kStem), along(0.55f, 0.32f, 0.15f), {0.3f, 0.06f, 0.16f},
             {0, 30, 20});
      const Vec3 head = along(1.1f, 0.42f);
      for (int i = 0; i < 6; ++i) {
        // Six petals 60 degrees apart in an upright ring that faces backwards. The centre is moved
        // 0.03 further back so that it stands out from them on that side.
        const float a = 2.0f * kPi * static_cast<float>(i) / 6.0f;
        p.part(sway, "Petal", m.sphere, main, head + Vec3(0.26f * std::cos(a), 0.26f * std::sin(a), 0),
               {0.3f, 0.3f, 0.08f});
      }
      p.part(sway, "Centre", m.sphere, second, head + Vec3(0, 0, -0.03f), {0.26f, 0.26f, 0.12f});
      break;
    }
    case TailForm::Crystal: {
      const MaterialRef ice =
          engine::makeMaterial("Ice", Color{look.main.r, look.main.g, look.main.b, 0.8f},
                               Color{look.main.r * look.glow, look.main.g * look.glow, look.main.b * look.glow, 1});
      const MaterialRef frost = engine::makeMaterial("Frost", Color{look.second.r, look.second.g, look.second.b, 0.85f},
                                                     Color{0.2f, 0.25f, 0.3f, 1});
      // Each row holds a shard's distance back, height, sideways offset and thickness. The middle
      // one is frost, the outer two ice, and the roll of 45 degrees stands their square section on
      // an edge.
      const float shards[][4] = {{0.35f, 0.1f, 0.0f, 0.3f}, {0.85f, 0.2f, 0.15f, 0.36f}, {1.35f, 0.1f, -0.1f, 0.42f}};
      for (int i = 0; i < 3; ++i) {
        const auto& s = shards[i];
        p.part(sway, "Shard", m.cube, i % 2 ? frost : ice, along(s[0], s[1], s[2]), {s[3], s[3], 0.7f},
               {10.0f * static_cast<float>(i), 15.0f - 15.0f * static_cast<float>(i), 45});
      }
      break;
    }
  }
  // Sways the whole tail by 8 degrees to each side with a slight pitch. Rocket and Propeller skip
  // it because their own clip already drives the root.
  if (swaying) p.swing(root, 1.4f, {{"Sway", {Vec3(-4, -8, 0), Vec3(2, 8, 0)}}});
}

}  // namespace

// A unit sheet from x = 0 to 1 and z = -0.5 to 0.5, hinged at x = 0 so that scaling stretches it
// away from its root. In the picture u follows x and v follows z, so the corner (1, 0, 0.5) has uv
// (1, 1).
engine::MeshRef makeSheetMesh() {
  engine::Mesh mesh;
  mesh.name = "Sheet";
  const Vec3 corners[4] = {{0, 0, -0.5f}, {1, 0, -0.5f}, {1, 0, 0.5f}, {0, 0, 0.5f}};
  // The sheet gets two sets of four vertices, with normals up and down, because a vertex can hold
  // only one normal and the sheet is seen from both sides. `base` is 0 for the first set and 4 for
  // the second.
  for (float up : {1.0f, -1.0f}) {
    const auto base = static_cast<uint32_t>(mesh.positions.size());
    for (const Vec3& c : corners) {
      mesh.positions.push_back(c);
      mesh.normals.push_back({0, up, 0});
      mesh.uvs.push_back({c.x, c.z + 0.5f});
    }
    mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  mesh.finish();
  return std::make_shared<const engine::Mesh>(std::move(mesh));
}

// The meshes are filled in by position, so this order has to match the members of Meshes: cube,
// sphere, cylinder, capsule, sheet.
CosmeticModels::CosmeticModels()
    : m_meshes{engine::primitiveMesh(engine::PrimitiveType::Cube), engine::primitiveMesh(engine::PrimitiveType::Sphere),
               engine::primitiveMesh(engine::PrimitiveType::Cylinder),
               engine::primitiveMesh(engine::PrimitiveType::Capsule), makeSheetMesh()} {}

// Hands the object straight to a shared_ptr, which item() relies on: shared_from_this() throws
// std::bad_weak_ptr on an object that no shared_ptr owns.
std::shared_ptr<CosmeticModels> CosmeticModels::create() {
  return std::shared_ptr<CosmeticModels>(new CosmeticModels());
}

// `made` is a reference into the cache, so assigning to it stores the picture, and later calls for
// the same skin return that one. The index is not checked here; the builders pass one that item()
// has accepted.
engine::SpriteRef CosmeticModels::pattern(size_t skin) {
  auto& made = m_patterns[skin];
  if (!made)
    made = engine::makeSprite("Pattern" + std::to_string(skin),
                              art::patternPicture(progress::skinLook(static_cast<int>(skin)), 128, 64));
  return made;
}

// Cached in the same way as the patterns. buildWing asks for it only when the form is flat, so
// solid wings cost no painting.
engine::SpriteRef CosmeticModels::wingPicture(size_t wing) {
  auto& made = m_wingPictures[wing];
  if (!made)
    made = engine::makeSprite("WingPicture" + std::to_string(wing),
                              art::flatWingPicture(progress::wingLook(static_cast<int>(wing)), kPictureSize));
  return made;
}

// Requested only by the tails drawn on a sheet: Fin, Leaf, Bolt and Star.
engine::SpriteRef CosmeticModels::tailPicture(size_t tail) {
  auto& made = m_tailPictures[tail];
  if (!made)
    made = engine::makeSprite("TailPicture" + std::to_string(tail),
                              art::flatTailPicture(progress::tailLook(static_cast<int>(tail)), kPictureSize));
  return made;
}

// Returns null for an index that isItem() refuses. Templates are not cached, so each call makes a
// new one, but they all draw on this object's meshes and pictures.
engine::TemplateRef CosmeticModels::item(ItemKind kind, size_t index) {
  if (!isItem(kind, index)) return nullptr;
  // The builders capture this shared_ptr, not a bare `this`, so the meshes and pictures stay alive
  // for as long as a template holds its builder, even after the caller lets go of the models.
  std::shared_ptr<CosmeticModels> self = shared_from_this();
  switch (kind) {
    case ItemKind::Skin:
      return engine::makeTemplate("Skin" + std::to_string(index),
                                  [self, index](GameObject& root) { buildSkin(*self, root, index); });
    case ItemKind::Wing:
      return engine::makeTemplate("Wing" + std::to_string(index),
                                  [self, index](GameObject& root) { buildWing(*self, root, index); });
    case ItemKind::Tail:
      return engine::makeTemplate(
          "Tail" + std::to_string(index), [self, index](GameObject& root) { buildTail(*self, root, index); },
          Vec3(0, kTailY, kTailZ));
  }
  return nullptr;
}

std::vector<engine::TemplateRef> CosmeticModels::templates(ItemKind kind) {
  std::vector<engine::TemplateRef> list;
  // Stops at the first index that isItem() refuses, so a template's place in the list equals its
  // item's index and no entry is skipped.
  for (size_t i = 0; isItem(kind, i); ++i) list.push_back(item(kind, i));
  return list;
}

}  // namespace assets
