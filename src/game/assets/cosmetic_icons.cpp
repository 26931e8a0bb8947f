/*
 * Paints shop icons for skins, wings and tails from shapes in code, and caches the finished
 * sprites. A request names a kind and an index; the matching look is fetched and drawn by one
 * painter per kind, back to front, so later shapes cover earlier ones. Coordinates are written on
 * a 96-unit grid and scaled to the real icon size. Sprites are kept under kind and index, and both
 * ways of asking share that cache. One paints a missing icon at once, the other stops after a set
 * number of new icons per frame.
 */
#include "game/assets/cosmetic_icons.hpp"

#include <cmath>
#include <string>

#include "game/assets/cosmetic_art.hpp"

namespace assets {

using art::boxShape;
using art::circleShape;
using art::ellipseShape;
using art::Frame;
using art::paint;
using art::paintVertical;
using art::polygonShape;
using art::segmentShape;
using art::shade;
using art::Shape;
using progress::ItemKind;

namespace {

constexpr float kS = static_cast<float>(kCosmeticIconSize);
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kPupil{0.08f, 0.08f, 0.12f, 1};
constexpr float kTwoPiOver6 = 2.0f * 3.14159265358979f / 6.0f;
constexpr Color kStandIn{0.62f, 0.66f, 0.74f, 1};  // the small body that wings and tails are shown on

// Icons are laid out on a 96-pixel grid; other sizes scale it.
Vec2 px(float x, float y) { return Vec2(x, y) * (kS / 96.0f); }
// Lengths and radii go through here, positions through px, so both scale alike. At an icon size of
// 192, pl(24) gives 48 pixels.
float pl(float d) { return d * (kS / 96.0f); }

// Draws what sits on the head, over a body and face that are already painted. `body` is the ball's
// outline, used to clip bands that wrap around it. Shades draw nothing here, because skinIcon
// paints them together with the eyes.
void paintHeadwear(SpritePainter& p, const SkinLook& look, const Shape& body) {
  const Color c = look.headwearColor;
  switch (look.headwear) {
    case Headwear::None:
      break;
    case Headwear::Crown:
      // The glow goes down before the crown, so the metal stays crisp on top of it.
      p.glow(px(48, 22), pl(24), Color{c.r, c.g, c.b, 0.35f});
      paintVertical(p,
                    polygonShape({px(33, 31), px(33, 16), px(40, 23), px(48, 11), px(56, 23), px(63, 16), px(63, 31)}),
                    art::shade(c, 1.1f), art::shade(c, 0.8f));
      for (float x : {40.0f, 48.0f, 56.0f}) paint(p, circleShape(px(x, 27), pl(2.4f)), Color{0.9f, 0.15f, 0.25f, 1});
      break;
    case Headwear::Horns:
      paint(p, polygonShape({px(31, 36), px(25, 12), px(41, 29)}) | polygonShape({px(65, 36), px(71, 12), px(55, 29)}),
            c);
      break;
    case Headwear::Halo:
      p.glow(px(48, 14), pl(22), Color{c.r, c.g, c.b, 0.5f});
      paint(p, art::border(ellipseShape(px(48, 14), {pl(17), pl(5.5f)}), pl(2.2f)), c);
      break;
    case Headwear::Headband:
      // The box runs from x = 16 to 80 while the ball spans 17 to 79; the intersection trims the
      // band's ends to the ball's curve. The two loose ends of the knot are left unclipped, since
      // they hang outside the ball.
      paint(p, boxShape(px(48, 37), {pl(32), pl(4.5f)}) & body, c);
      paint(p, segmentShape(px(77, 38), px(89, 44), pl(2.2f)) | segmentShape(px(77, 38), px(86, 50), pl(2.2f)), c);
      break;
    case Headwear::Antenna:
      paint(p, segmentShape(px(48, 28), px(48, 12), pl(1.6f)), Color{0.45f, 0.48f, 0.55f, 1});
      p.glow(px(48, 10), pl(12), Color{c.r, c.g, c.b, 0.6f});
      paint(p, circleShape(px(48, 10), pl(4.2f)), c);
      break;
    case Headwear::Feelers:
      paint(p, segmentShape(px(42, 30), px(33, 11), pl(1.5f)) | segmentShape(px(54, 30), px(63, 11), pl(1.5f)), c);
      paint(p, circleShape(px(33, 11), pl(3.6f)) | circleShape(px(63, 11), pl(3.6f)), c);
      break;
    case Headwear::Bandana:
      // Clipped to the ball like the headband, but higher up: the box starts at y = 22.5, above
      // the ball's top at 28, so the cloth takes on the rounded crown of the head.
      paint(p, boxShape(px(48, 30), {pl(34), pl(7.5f)}) & body, c);
      paint(p, circleShape(px(79, 33), pl(4)) | circleShape(px(86, 30), pl(3)) | circleShape(px(86, 37), pl(3)), c);
      break;
    case Headwear::Mohawk:
      for (int i = 0; i < 5; ++i) {
        const float x = 37.0f + 5.5f * static_cast<float>(i);
        // y grows downwards, so a smaller tip is a taller spike. The five tips lie at 18, 15, 12,
        // 15 and 18, which makes the middle one the highest.
        const float tip = 12.0f + std::abs(static_cast<float>(i) - 2.0f) * 3.0f;
        paint(p, polygonShape({px(x - 3.5f, 31), px(x + 1.5f, tip), px(x + 4.5f, 31)}), c);
      }
      break;
    case Headwear::Shades:
      break;  // over the eyes, painted with them
    case Headwear::TopHat:
      // The crown of the hat comes first, then the brim, then the red band. The band has the same
      // half-width of 13 as the crown, so it ends flush with its sides.
      paint(p, boxShape(px(48, 16), {pl(13), pl(12)}, pl(2)), c);
      paint(p, boxShape(px(48, 29), {pl(21), pl(3)}, pl(1.5f)), c);
      paint(p, boxShape(px(48, 24), {pl(13), pl(2.5f)}), Color{0.85f, 0.15f, 0.2f, 1});
      break;
    case Headwear::Bow:
      paint(p, polygonShape({px(62, 27), px(50, 18), px(51, 35)}) | polygonShape({px(62, 27), px(74, 18), px(73, 35)}),
            c);
      paint(p, circleShape(px(62, 27), pl(4)), shade(c, 0.8f));
      break;
    case Headwear::Ears:
      paint(p, circleShape(px(28, 33), pl(8.5f)) | circleShape(px(68, 33), pl(8.5f)), c);
      paint(p, circleShape(px(28, 33), pl(4)) | circleShape(px(68, 33), pl(4)), art::mix(c, look.belly, 0.5f));
      break;
    case Headwear::Tufts:
      paint(p, polygonShape({px(29, 38), px(24, 17), px(41, 31)}) | polygonShape({px(67, 38), px(72, 17), px(55, 31)}),
            c);
      break;
  }
}

// Paints a skin as a ball with a face. The order matters: glow, side wings, body, pattern, belly,
// highlight, eyes, beak, then whatever covers the eyes, and the headwear last.
engine::Image skinIcon(const SkinLook& look) {
  SpritePainter p(kCosmeticIconSize, kCosmeticIconSize);
  const Shape body = ellipseShape(px(48, 58), {pl(31), pl(30)});
  Color bodyColor = look.body;
  // Any look with alpha below 1 is shown at a fixed 0.6, whether its own value is 0.9 or 0.1, so a
  // very transparent skin still reads in the shop. The side wings share this alpha, because shade
  // keeps it.
  bodyColor.a = look.alpha < 1 ? 0.6f : 1.0f;
  // The halo's opacity starts at 0.25 for the faintest glow and reaches 0.75 at a glow of 1. With
  // a radius of 47 around a ball of about 30, it shows as a rim.
  if (look.glow > 0) p.glow(px(48, 58), pl(47), Color{look.body.r, look.body.g, look.body.b, 0.25f + look.glow * 0.5f});
  // Little wings at the sides, then the body over them.
  paint(p, ellipseShape(px(18, 64), {pl(8), pl(12)}) | ellipseShape(px(78, 64), {pl(8), pl(12)}),
        shade(bodyColor, 0.8f));
  paint(p, body, bodyColor);
  if (look.pattern == Pattern::Rainbow) {
    const Color bands[] = {{0.95f, 0.2f, 0.2f, 1}, {1.0f, 0.6f, 0.1f, 1},   {1.0f, 0.9f, 0.2f, 1},
                           {0.3f, 0.8f, 0.3f, 1},  {0.25f, 0.5f, 0.95f, 1}, {0.6f, 0.3f, 0.85f, 1}};
    for (int i = 0; i < 6; ++i) {
      // Centres are 10 apart and the half-height is 5, so neighbouring bands meet without a gap:
      // 26 to 36, 36 to 46, and so on down to 86. Rainbow uses these fixed colours and leaves
      // look.ink unused.
      paint(p, boxShape(px(48, 31 + 10 * static_cast<float>(i)), {pl(34), pl(5)}) & body, bands[i]);
    }
  } else {
    // The pattern shape covers the whole picture, so it has to be cut to the body here; otherwise
    // the ink would spill over the background and the side wings.
    paint(p, art::patternShape(look.pattern, Vec2(kS), pl(9)) & body, look.ink);
  }
  // Painted after the pattern, so the belly stays plain on a patterned skin.
  paint(p, ellipseShape(px(48, 71), {pl(19), pl(15)}) & body, look.belly);
  // A soft light on the upper left gives the ball its roundness.
  paint(p, ellipseShape(px(36, 40), {pl(9), pl(6)}) & body, Color{1, 1, 1, 0.22f});
  // Both eyes shift pupil and highlight to the right by the same amount, which makes them look in
  // one direction. Mirroring the offsets would cross the eyes.
  for (float x : {38.0f, 58.0f}) {
    paint(p, circleShape(px(x, 51), pl(7.5f)), kWhite);
    paint(p, circleShape(px(x + 1.5f, 52), pl(4.2f)), kPupil);
    paint(p, circleShape(px(x + 2.8f, 50), pl(1.6f)), kWhite);
  }
  paint(p, polygonShape({px(42, 58), px(54, 58), px(48, 67)}), look.beak);
  if (look.headwear == Headwear::Shades) {
    // The lenses span x = 28 to 48 and 48 to 68 and hide both pupils, so they must follow the
    // eyes. The white glints come after them to stay visible.
    paint(p,
          boxShape(px(38, 51), {pl(10), pl(6.5f)}, pl(3)) | boxShape(px(58, 51), {pl(10), pl(6.5f)}, pl(3)) |
              segmentShape(px(46, 50), px(50, 50), pl(1.6f)),
          look.headwearColor);
    paint(p, segmentShape(px(32, 48), px(37, 47), pl(1.1f)) | segmentShape(px(52, 48), px(57, 47), pl(1.1f)),
          Color{1, 1, 1, 0.7f});
  }
  // The patch shares the left eye's centre, and its radius of 8.5 exceeds the eye's 7.5, so the
  // white, the pupil and the highlight all vanish under it.
  if (look.headwear == Headwear::Bandana) paint(p, circleShape(px(38, 51), pl(8.5f)), kPupil);  // the eye patch
  paintHeadwear(p, look, body);
  return p.finish();
}

// Paints a pair of wings around a small grey body. Some forms have their own drawing here; the
// rest reach the default branch, which uses the flat wing outlines from the art helpers.
engine::Image wingIcon(const WingLook& look) {
  SpritePainter p(kCosmeticIconSize, kCosmeticIconSize);
  if (look.glow > 0) p.glow(px(48, 46), pl(48), Color{look.edge.r, look.edge.g, look.edge.b, look.glow * 0.45f});
  switch (look.form) {
    case WingForm::Circle:
      for (float x : {24.0f, 72.0f}) {
        // Discs of one centre go from large to small, each leaving a ring of the one below; the
        // thin edge line comes last so that no disc covers it.
        paint(p, circleShape(px(x, 48), pl(19)), look.main);
        paint(p, circleShape(px(x, 48), pl(11)), look.second);
        paint(p, circleShape(px(x, 48), pl(4)), look.main);
        paint(p, art::border(circleShape(px(x, 48), pl(19)), pl(1.2f)), look.edge);
      }
      paint(p, circleShape(px(48, 50), pl(9)), kStandIn);
      break;
    case WingForm::Rotor:
      paint(p, circleShape(px(48, 64), pl(13)), kStandIn);
      paint(p, segmentShape(px(48, 52), px(48, 32), pl(2.2f)), look.edge);
      // A faint ellipse marks the path of the spinning blade. It reaches 42 from the centre,
      // slightly beyond the blade's ends at 40.
      paint(p, art::border(ellipseShape(px(48, 30), {pl(42), pl(9)}), pl(0.8f)),
            Color{look.main.r, look.main.g, look.main.b, 0.35f});
      paint(p, segmentShape(px(8, 33), px(88, 27), pl(4)), look.main);
      // The coloured tips must lie on the tilted blade. It climbs 6 over a run of 80, so 10 in
      // from the left end it is at 33 - 0.75, about 32.3, and 10 from the right end at about 27.7.
      paint(p, segmentShape(px(8, 33), px(18, 32.3f), pl(4)) | segmentShape(px(78, 27.7f), px(88, 27), pl(4)),
            look.second);
      paint(p, circleShape(px(48, 30), pl(5)), look.edge);
      break;
    case WingForm::Headphone:
      // side mirrors the pair about x = 48: the lower discs are centred at 14 and 82, the upper
      // ones at 10 and 86.
      for (float side : {-1.0f, 1.0f}) {
        paintVertical(p, circleShape(px(48 + side * 34, 60), pl(12)), look.main, art::mix(look.main, look.edge, 0.4f));
        paintVertical(p, circleShape(px(48 + side * 38, 41), pl(7.5f)), look.main,
                      art::mix(look.main, look.edge, 0.4f));
      }
      paint(p, circleShape(px(48, 56), pl(15)), kStandIn);
      // The box keeps the ring from y = 24 to 56 only, leaving an arch over the body. Its ends
      // come down near x = 28 and 68, where the ear cups are then painted over them.
      paint(p,
            art::border(ellipseShape(px(48, 54), {pl(20), pl(21)}), pl(2.6f)) & boxShape(px(48, 40), {pl(24), pl(16)}),
            look.second);
      paint(p, boxShape(px(27, 56), {pl(5), pl(9)}, pl(2.5f)) | boxShape(px(69, 56), {pl(5), pl(9)}, pl(2.5f)),
            look.second);
      break;
    // A form without a case of its own is handed to drawFlatWing, so a new wing form needs either
    // a case above or an outline there.
    default: {
      const bool giant = look.form == WingForm::Giant;
      const float span = giant ? 44.0f : 39.0f;
      const float top = giant ? 22.0f : 28.0f;
      // The two roots lie 7 to either side of x = 48, and the mirrored frame runs from 41 to the
      // left. The body, with radius 9, is painted afterwards and covers both roots.
      art::drawFlatWing(p, look, Frame{px(55, top), pl(span), false});
      art::drawFlatWing(p, look, Frame{px(41, top), pl(span), true});
      paint(p, circleShape(px(48, top + span * 0.5f), pl(9)), kStandIn);
      break;
    }
  }
  return p.finish();
}

// Tails trail from a body at the left edge: picture a runs from x = 16 to x = 92, b centred on y = 48.
void tailPicture(SpritePainter& p, const TailLook& look) {
  // The scale of 76 applies to both axes, so b from 0 to 1 covers y = 10 to 86 and b = 0.5 falls
  // on 48, the line the tail trails along.
  const Frame f{px(16, 10), pl(76), false};
  auto P = [&f](float a, float b) { return f.at(a, b); };
  auto L = [&f](float d) { return f.len(d); };
  // A count of zero or less means the look sets none, and five is used. Fan, Peacock, Spikes, Kite
  // and Stinger read this value; the other forms ignore it.
  const int count = look.count > 0 ? look.count : 5;
  // Spreads feathers evenly around the straight-back direction from one root at a = 0.04, with a
  // round knob at each tip and alternating colours. `spread` is the full angle in radians: 1.3
  // with five feathers gives -0.65, -0.325, 0, 0.325 and 0.65. A single feather takes t = 0.5 and
  // points straight back.
  auto fan = [&](float spread, float length, float width) {
    for (int i = 0; i < count; ++i) {
      const float t = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.5f;
      const float angle = (t - 0.5f) * spread;
      const Vec2 tip = P(0.04f + length * std::cos(angle), 0.5f + length * std::sin(angle));
      paint(p, segmentShape(P(0.04f, 0.5f), tip, L(width)), i % 2 ? look.second : look.main);
      paint(p, circleShape(tip, L(width * 1.25f)), i % 2 ? look.second : look.main);
    }
  };
  if (look.glow > 0) p.glow(P(0.7f, 0.5f), pl(40), Color{look.main.r, look.main.g, look.main.b, look.glow * 0.4f});
  switch (look.form) {
    case TailForm::Plate: {
      const Shape plate = polygonShape(
          {P(0, 0.43f), P(0.7f, 0.3f), P(0.8f, 0.36f), P(0.84f, 0.5f), P(0.8f, 0.64f), P(0.7f, 0.7f), P(0, 0.57f)});
      paintVertical(p, plate, art::shade(look.main, 1.1f), art::shade(look.main, 0.85f));
      paint(p, segmentShape(P(0.02f, 0.5f), P(0.76f, 0.5f), L(0.018f)), look.second);
      for (int i = 1; i < 4; ++i) {
        const float a = 0.2f * static_cast<float>(i);
        // Each pair of ribs forms a V that opens towards the tip. Near the root the plate is
        // narrower than the V, so the intersection trims the ends; the outline is drawn last, over
        // the ribs.
        paint(p,
              (segmentShape(P(a, 0.5f), P(a + 0.16f, 0.36f), L(0.008f)) |
               segmentShape(P(a, 0.5f), P(a + 0.16f, 0.64f), L(0.008f))) &
                  plate,
              look.second);
      }
      paint(p, art::border(plate, L(0.01f)), art::shade(look.main, 0.6f));
      break;
    }
    case TailForm::Fan:
      fan(1.3f, 0.82f, 0.06f);
      break;
    case TailForm::Fork:
      paint(p,
            polygonShape({P(0, 0.44f), P(0.55f, 0.42f), P(1.0f, 0.15f), P(0.62f, 0.5f), P(1.0f, 0.85f), P(0.55f, 0.58f),
                          P(0, 0.56f)}),
            look.main);
      paint(p, boxShape(P(0.12f, 0.5f), {L(0.1f), L(0.07f)}), look.second);
      break;
    case TailForm::Peacock:
      // The spread of 1.5 and the length of 0.85 are repeated in the loop below, which puts an eye
      // on each feather tip. Change them together, or the eyes drift off the feathers.
      fan(1.5f, 0.85f, 0.035f);
      for (int i = 0; i < count; ++i) {
        const float angle = (static_cast<float>(i) / static_cast<float>(count - 1) - 0.5f) * 1.5f;
        const Vec2 eye = P(0.04f + 0.85f * std::cos(angle), 0.5f + 0.85f * std::sin(angle));
        paint(p, circleShape(eye, L(0.07f)), look.second);
        paint(p, circleShape(eye, L(0.035f)), Color{0.1f, 0.15f, 0.35f, 1});
      }
      break;
    case TailForm::Brush: {
      const Shape brush = ellipseShape(P(0.48f, 0.5f), {L(0.45f), L(0.2f)});
      paint(p, brush, look.main);
      // The box begins at a = 0.72, so the intersection recolours just the end of the brush and
      // follows its rounded outline.
      paint(p, brush & boxShape(P(0.9f, 0.5f), {L(0.18f), L(0.3f)}), look.second);
      break;
    }
    case TailForm::Comet: {
      // Each row is a position along the tail and a radius. The discs grow away from the body, and
      // the last one is the head that the glow and bright core below are centred on.
      const float at[][2] = {{0.22f, 0.045f}, {0.4f, 0.065f}, {0.6f, 0.09f}, {0.84f, 0.14f}};
      for (const auto& c : at) paint(p, circleShape(P(c[0], 0.5f), L(c[1])), look.main);
      p.glow(P(0.84f, 0.5f), L(0.3f), Color{look.second.r, look.second.g, look.second.b, 0.8f});
      paint(p, circleShape(P(0.84f, 0.5f), L(0.08f)), look.second);
      break;
    }
    case TailForm::Rocket:
      paint(p, boxShape(P(0.22f, 0.5f), {L(0.14f), L(0.11f)}, L(0.02f)), look.main);
      paint(p, polygonShape({P(0.34f, 0.4f), P(0.45f, 0.33f), P(0.45f, 0.67f), P(0.34f, 0.6f)}),
            shade(look.main, 0.75f));
      // The outer flame comes first and the shorter yellow one over it, both starting just behind
      // the nozzle.
      paint(p, polygonShape({P(0.46f, 0.36f), P(0.98f, 0.5f), P(0.46f, 0.64f)}), look.second);
      paint(p, polygonShape({P(0.46f, 0.43f), P(0.78f, 0.5f), P(0.46f, 0.57f)}), Color{1.0f, 0.92f, 0.4f, 1});
      break;
    case TailForm::Spikes: {
      paint(p, polygonShape({P(0, 0.42f), P(1.0f, 0.5f), P(0, 0.58f)}), look.main);
      for (int i = 0; i < count; ++i) {
        // Dividing by count, not count - 1, keeps the last spike short of the tip: five spikes
        // start at 0.08, 0.24, 0.4, 0.56 and 0.72.
        const float a = 0.08f + 0.8f * static_cast<float>(i) / static_cast<float>(count);
        const float h = 0.12f * (1.0f - a * 0.7f);
        // Follows the upper edge of the tapering tail, which falls from 0.42 at the root to 0.5 at
        // the tip. The feet sit 0.01 below that edge so no gap shows, and h shrinks towards the
        // tip along with the tail.
        const float base = 0.42f + 0.08f * a;
        paint(p, polygonShape({P(a, base + 0.01f), P(a + 0.06f, base - h), P(a + 0.12f, base + 0.01f)}), look.second);
      }
      break;
    }
    case TailForm::Tuft:
      paint(p, segmentShape(P(0, 0.5f), P(0.74f, 0.5f), L(0.025f)), look.main);
      for (const Vec2 d : {Vec2(0, 0), Vec2(0.05f, -0.06f), Vec2(0.05f, 0.06f), Vec2(0.1f, 0)}) {
        paint(p, circleShape(P(0.8f + d.x, 0.5f + d.y), L(0.08f)), look.second);
      }
      break;
    case TailForm::Ribbon: {
      const Color bands[] = {{0.95f, 0.2f, 0.2f, 1},
                             {1.0f, 0.6f, 0.1f, 1},
                             {1.0f, 0.9f, 0.2f, 1},
                             {0.3f, 0.8f, 0.3f, 1},
                             {0.25f, 0.5f, 0.95f, 1}};
      for (int i = 0; i < 5; ++i) {
        // Strips lie 0.05 apart and are 0.044 wide, so a thin gap remains between colours. The
        // offsets run from -0.1 to 0.1 around the centre line.
        const float offset = 0.05f * (static_cast<float>(i) - 2.0f);
        // The wave has no ready-made shape, so it is given as a distance function over the whole
        // picture. The box then cuts the strip's ends at a = 0.02 and 0.94; it is tall enough
        // never to touch the wave's crests.
        const Shape strip = art::everywhere(
                                [=](Vec2 q) {
                                  // Undoes Frame::at to turn a pixel back into picture
                                  // coordinates. This holds because f is not mirrored; a mirrored
                                  // frame would need a negated.
                                  const float a = (q.x - f.origin.x) / f.scale, b = (q.y - f.origin.y) / f.scale;
                                  const float centre = 0.5f + offset + 0.08f * std::sin(a * 9.0f);
                                  // Measured straight up and down, not at right angles to the
                                  // wave, then multiplied by the scale because a Shape's distance
                                  // is in pixels. The sign is what places the border: negative
                                  // within 0.022 of the centre line.
                                  return (std::abs(b - centre) - 0.022f) * f.scale;
                                },
                                Vec2(kS)) &
                            boxShape(P(0.48f, 0.5f), {L(0.46f), L(0.4f)});
        paint(p, strip, bands[i]);
      }
      break;
    }
    case TailForm::Spade:
      paint(p, segmentShape(P(0, 0.5f), P(0.76f, 0.5f), L(0.02f)), look.main);
      paint(p, polygonShape({P(0.7f, 0.5f), P(0.84f, 0.34f), P(1.0f, 0.5f), P(0.84f, 0.66f)}), look.main);
      paint(p, art::border(polygonShape({P(0.7f, 0.5f), P(0.84f, 0.34f), P(1.0f, 0.5f), P(0.84f, 0.66f)}), L(0.01f)),
            look.second);
      break;
    case TailForm::Star:
      paint(p, segmentShape(P(0, 0.5f), P(0.62f, 0.5f), L(0.012f)), look.second);
      // A frame inside the frame: it covers a from 0.55 to 0.99 and b from 0.28 to 0.72, so the
      // star is centred on the tail's line and overlaps the end of the stem.
      art::drawFlatTail(p, look, Frame{P(0.55f, 0.28f), L(0.44f), false});
      break;
    case TailForm::Propeller:
      paint(p, segmentShape(P(0, 0.5f), P(0.6f, 0.5f), L(0.02f)), look.second);
      paint(p, art::border(ellipseShape(P(0.66f, 0.5f), {L(0.06f), L(0.4f)}), L(0.006f)),
            Color{look.main.r, look.main.g, look.main.b, 0.4f});
      // The blades stop at b = 0.48 and 0.52; the hub painted next, with radius 0.05, closes the
      // gap between them.
      paint(p, ellipseShape(P(0.66f, 0.3f), {L(0.05f), L(0.18f)}) | ellipseShape(P(0.66f, 0.7f), {L(0.05f), L(0.18f)}),
            look.main);
      paint(p, circleShape(P(0.66f, 0.5f), L(0.05f)), look.second);
      break;
    case TailForm::Kite:
      // Eight straight pieces of 0.12 approximate the wavy string from a = 0 to 0.96. Each ends
      // where the next begins, so the line has no breaks.
      for (int i = 0; i < 8; ++i) {
        const float a0 = 0.12f * static_cast<float>(i), a1 = a0 + 0.12f;
        paint(p,
              segmentShape(P(a0, 0.5f + 0.06f * std::sin(a0 * 8)), P(a1, 0.5f + 0.06f * std::sin(a1 * 8)), L(0.014f)),
              art::shade(look.second, 0.7f));
      }
      for (int i = 0; i < count; ++i) {
        const float a = 0.2f + 0.2f * static_cast<float>(i);
        // The same wave as the string above, so each bow is tied on the string. If one formula
        // changes, the other must follow.
        const float b = 0.5f + 0.06f * std::sin(a * 8);
        const Color c = i % 2 ? look.second : look.main;
        paint(p,
              polygonShape({P(a, b), P(a - 0.07f, b - 0.1f), P(a - 0.07f, b + 0.1f)}) |
                  polygonShape({P(a, b), P(a + 0.07f, b - 0.1f), P(a + 0.07f, b + 0.1f)}),
              c);
        paint(p, circleShape(P(a, b), L(0.025f)), art::shade(c, 0.7f));
      }
      break;
    case TailForm::Stinger: {
      // Segments curl up and forward; the sting points back at the tip.
      const float joints[][3] = {{0.12f, 0.56f, 0.085f}, {0.3f, 0.6f, 0.08f},   {0.5f, 0.58f, 0.075f},
                                 {0.66f, 0.48f, 0.068f}, {0.74f, 0.33f, 0.06f}, {0.7f, 0.2f, 0.052f}};
      // One disc more than the count, capped at the six rows of joints: a count of 3 shows 4
      // discs, 5 or more shows 6. As count is at least 1 here, joints[shown - 1] is a valid row.
      // Adding rows means raising the cap too.
      const int shown = std::min(count + 1, 6);
      for (int i = 0; i < shown; ++i) paint(p, circleShape(P(joints[i][0], joints[i][1]), L(joints[i][2])), look.main);
      const float* last = joints[shown - 1];
      // Placed relative to the last disc shown, so the sting stays attached at any count. Its long
      // point reaches 0.16 back towards the body.
      paint(p,
            polygonShape({P(last[0] + 0.02f, last[1] - 0.05f), P(last[0] - 0.16f, last[1] - 0.08f),
                          P(last[0] - 0.02f, last[1] + 0.04f)}),
            look.second);
      break;
    }
    case TailForm::Flower:
      paint(p, segmentShape(P(0, 0.5f), P(0.66f, 0.5f), L(0.02f)), Color{0.3f, 0.62f, 0.25f, 1});
      paint(p, ellipseShape(P(0.38f, 0.42f), {L(0.07f), L(0.035f)}), Color{0.3f, 0.62f, 0.25f, 1});
      for (int i = 0; i < 6; ++i) {
        const float angle = static_cast<float>(i) * kTwoPiOver6;
        // Petal centres lie 0.11 apart around the ring with a radius of 0.08, so neighbours
        // overlap. They leave a small hole in the middle, which the centre disc covers.
        paint(p, circleShape(P(0.78f + 0.11f * std::cos(angle), 0.5f + 0.11f * std::sin(angle)), L(0.08f)), look.main);
      }
      paint(p, circleShape(P(0.78f, 0.5f), L(0.07f)), look.second);
      break;
    case TailForm::Crystal:
      paint(p, segmentShape(P(0, 0.5f), P(0.84f, 0.5f), L(0.015f)), look.second);
      for (int i = 0; i < 3; ++i) {
        const float a = 0.22f + 0.26f * static_cast<float>(i);
        // A negative tilt moves the shard up, a positive one down, so the three alternate around
        // the stem. They also grow towards the tip, with half-lengths of 0.15, 0.17 and 0.19.
        const float tilt = (i % 2 ? 0.1f : -0.1f);
        const float r = 0.15f + 0.02f * static_cast<float>(i);
        const Shape shard = polygonShape({P(a - r, 0.5f - tilt * 0.3f), P(a, 0.5f + tilt - 0.13f),
                                          P(a + r, 0.5f + tilt * 0.3f), P(a, 0.5f + tilt + 0.13f)});
        paint(p, shard, i % 2 ? look.second : look.main);
        paint(p, art::border(shard, L(0.008f)), kWhite);
      }
      break;
    case TailForm::Fin:
    case TailForm::Leaf:
    case TailForm::Bolt:
      // The outline gets 0.96 of the frame, which leaves an equal margin of 0.02 on each side.
      art::drawFlatTail(p, look, Frame{P(0.02f, 0.02f), L(0.96f), false});
      break;
  }
}

// The grey body is painted after the tail to hide its root: it reaches x = 21, while the tail
// starts at 16. Its centre at x = 6 lets the left edge of the icon cut it off.
engine::Image tailIcon(const TailLook& look) {
  SpritePainter p(kCosmeticIconSize, kCosmeticIconSize);
  tailPicture(p, look);
  paint(p, circleShape(px(6, 48), pl(15)), kStandIn);
  return p.finish();
}

}  // namespace

// Paints afresh on each call and caches nothing; CosmeticIcons does the keeping. An index that is
// no item of its kind gives an empty image, and that check comes before the index is narrowed to
// int for the look-up.
engine::Image paintCosmeticIcon(ItemKind kind, size_t index) {
  if (!isItem(kind, index)) return {};
  switch (kind) {
    case ItemKind::Skin:
      return skinIcon(progress::skinLook(static_cast<int>(index)));
    case ItemKind::Wing:
      return wingIcon(progress::wingLook(static_cast<int>(index)));
    case ItemKind::Tail:
      return tailIcon(progress::tailLook(static_cast<int>(index)));
  }
  return {};
}

// Returns the icon at once, painting it on first request however many were painted in this frame.
// Gives null when kind and index name no item.
engine::SpriteRef CosmeticIcons::icon(ItemKind kind, size_t index) {
  if (!isItem(kind, index)) return nullptr;
  // Indexing creates an empty slot for a new key, and the reference lets the sprite be stored
  // there without a second look-up.
  auto& painted = m_painted[{kind, index}];
  if (!painted) {
    // The prefix keeps the kinds apart, as indices repeat between them: wing 3 becomes "wingIcon3"
    // and tail 3 "tailIcon3".
    const char* prefix = kind == ItemKind::Skin ? "skinIcon" : kind == ItemKind::Wing ? "wingIcon" : "tailIcon";
    painted = engine::makeSprite(prefix + std::to_string(index), paintCosmeticIcon(kind, index));
  }
  return painted;
}

// Spreads the painting of many icons over several frames. Null means either no such item or that
// this frame's share is used up; in the second case the caller can ask again with a later frame
// number.
engine::SpriteRef CosmeticIcons::iconInFrame(ItemKind kind, size_t index, int64_t frame) {
  if (!isItem(kind, index)) return nullptr;
  // Icons already painted are returned before the budget is looked at, so they cost nothing. The
  // look-up uses find because indexing would leave an empty slot, which the next call would return
  // as if it were painted.
  if (auto found = m_painted.find({kind, index}); found != m_painted.end()) return found->second;
  // Any change of frame number starts a new budget, not just a higher one, so calls within one
  // frame must pass the same number.
  if (frame != m_frame) {
    m_frame = frame;
    m_paintedThisFrame = 0;
  }
  if (m_paintedThisFrame >= kPaintsPerFrame) return nullptr;
  // Counted before painting, and only here: direct calls to icon do not use up the budget.
  ++m_paintedThisFrame;
  return icon(kind, index);
}

}  // namespace assets
