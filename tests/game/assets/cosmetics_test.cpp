// The cosmetics catalogue: the names the shop shows, icons that tell every item apart, 3D models that differ
// item by item and move, textures that wrap around a body without a seam, and the two-sided sheet.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "game/assets/cosmetic_art.hpp"
#include "game/assets/cosmetic_icons.hpp"
#include "game/assets/cosmetic_models.hpp"
#include "engine/animator.hpp"
#include "engine/mesh_renderer.hpp"
#include "support/headless_engine.hpp"

using progress::ItemKind;

namespace {

constexpr ItemKind kKinds[] = {ItemKind::Skin, ItemKind::Wing, ItemKind::Tail};

const char* kindName(ItemKind kind) {
  return kind == ItemKind::Skin ? "skin" : kind == ItemKind::Wing ? "wing" : "tail";
}

TEST(CosmeticsCatalogue, NamesAreTheShopsOwn) {
  EXPECT_EQ(progress::itemCount(ItemKind::Skin), 34);
  EXPECT_EQ(progress::itemCount(ItemKind::Wing), 28);
  EXPECT_EQ(progress::itemCount(ItemKind::Tail), 22);
  // The wings' names, spelling and spacing as the game has always shown them.
  const char* wings[] = {"Deafult White Wing",
                         "Deafult Cayan Wing",
                         "Deafult Black Wing",
                         "Plan Wing",
                         "White Ball Black Headphone",
                         "White Circle Wing",
                         "Cayan Circle Wing",
                         "Red Circle Wing",
                         "Cayan Red Circle Wing",
                         "Pink Circle Wing",
                         "White Butterfly Wing",
                         "Cayan Butterfly Wing",
                         "Pink Butterfly Wing",
                         "Pink Cayan Butterfly Wing",
                         "Black Butterfly Wing",
                         "White BestButterfly Wing",
                         "Black BestButterfly Wing",
                         "Black White Butterfly Wing",
                         "Cayan BestButterfly Wing",
                         "Pink Butterfly Wing",
                         "White Hillecopter Wing",
                         "Black  Hillecopter Wing",
                         "Black White Hillecopter Wing",
                         "Cayan Hillecopter Wing",
                         "Pink Hillecopter Wing",
                         "Giant Wing",
                         "White Cool Wing",
                         "Black Cool  Wing"};
  for (int i = 0; i < 28; ++i) EXPECT_STREQ(progress::itemName(ItemKind::Wing, i), wings[i]) << i;
  // Skins and tails have names of their own, each different.
  for (ItemKind kind : {ItemKind::Skin, ItemKind::Tail}) {
    std::set<std::string> names;
    for (int i = 0; i < progress::itemCount(kind); ++i) names.insert(progress::itemName(kind, i));
    EXPECT_EQ(names.size(), static_cast<size_t>(progress::itemCount(kind)));
    EXPECT_EQ(names.count(""), 0u);
  }
  EXPECT_EQ(progress::itemName(ItemKind::Tail, 22), nullptr);
}

// Mean difference per channel (0..255) of two icons, colour weighted by coverage.
double difference(const engine::Image& a, const engine::Image& b) {
  double sum = 0;
  for (size_t p = 0; p < a.rgba.size(); p += 4) {
    const double wa = a.rgba[p + 3] / 255.0, wb = b.rgba[p + 3] / 255.0;
    for (size_t c = 0; c < 3; ++c) sum += std::abs(a.rgba[p + c] * wa - b.rgba[p + c] * wb);
    sum += std::abs(a.rgba[p + 3] - b.rgba[p + 3]);
  }
  return sum / static_cast<double>(a.rgba.size());
}

TEST(CosmeticIcons, EveryIconShowsItsItemAndDiffersFromEveryOtherOfItsKind) {
  for (ItemKind kind : kKinds) {
    std::vector<engine::Image> icons;
    for (size_t i = 0; assets::isItem(kind, i); ++i) {
      icons.push_back(assets::paintCosmeticIcon(kind, i));
      const engine::Image& icon = icons.back();
      ASSERT_EQ(icon.width, assets::kCosmeticIconSize);
      size_t covered = 0;
      for (size_t p = 3; p < icon.rgba.size(); p += 4) covered += icon.rgba[p] > 128;
      // A shape with room around it: neither empty nor a filled square.
      EXPECT_GT(covered, icon.rgba.size() / 4 / 12) << kindName(kind) << i;
      EXPECT_LT(covered, icon.rgba.size() / 4 * 3 / 4) << kindName(kind) << i;
    }
    for (size_t i = 0; i < icons.size(); ++i) {
      for (size_t j = i + 1; j < icons.size(); ++j) {
        // Items that differ only in colour still differ by several levels on average over the whole picture.
        EXPECT_GT(difference(icons[i], icons[j]), 2.0) << kindName(kind) << i << " and " << kindName(kind) << j;
      }
    }
  }
}

TEST(CosmeticIcons, TheServicePaintsEachIconOnceAndAFewAFrame) {
  assets::CosmeticIcons icons;
  const engine::SpriteRef first = icons.icon(ItemKind::Wing, 12);
  ASSERT_TRUE(first);
  EXPECT_EQ(icons.icon(ItemKind::Wing, 12), first);
  EXPECT_EQ(icons.icon(ItemKind::Wing, 28), nullptr);
  int painted = 0;
  for (size_t i = 0; i < 20; ++i) painted += icons.iconInFrame(ItemKind::Skin, i, 7) != nullptr;
  EXPECT_EQ(painted, assets::CosmeticIcons::kPaintsPerFrame);
  EXPECT_EQ(icons.iconInFrame(ItemKind::Wing, 12, 7), first);  // already painted: no share needed
  EXPECT_TRUE(icons.iconInFrame(ItemKind::Skin, 19, 8));       // the next frame has a new share
}

// What a copy of an item looks like, part by part: mesh, colours, picture, place and size, rounded.
std::vector<std::string> signature(const engine::GameObject& root) {
  std::vector<std::string> parts;
  for (const engine::MeshRenderer* r : root.getComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Material& m = *r->sharedMaterial();
    const engine::Color c = m.color(), e = m.emission();
    uint32_t picture = 0;
    if (m.texture()) {
      for (uint8_t byte : m.texture()->image->rgba) picture = picture * 16777619u ^ byte;
    }
    const engine::Vec3 p = r->transform().position(), s = r->transform().lossyScale();
    char text[256];
    std::snprintf(text, sizeof text, "%s %.2f %.2f %.2f %.2f e%.1f %.1f %.1f t%u @%.1f %.1f %.1f s%.1f %.1f %.1f",
                  r->mesh()->name.c_str(), c.r, c.g, c.b, c.a, e.r, e.g, e.b, picture, p.x, p.y, p.z, s.x, s.y, s.z);
    parts.push_back(text);
  }
  std::sort(parts.begin(), parts.end());
  return parts;
}

TEST(CosmeticModels, EveryItemBuildsAModelThatDiffersFromEveryOtherOfItsKind) {
  auto engine = testing_support::makeHeadlessEngine();
  auto models = assets::CosmeticModels::create();
  for (ItemKind kind : kKinds) {
    const std::vector<engine::TemplateRef> items = models->templates(kind);
    ASSERT_EQ(items.size(), static_cast<size_t>(progress::itemCount(kind)));
    std::vector<std::vector<std::string>> looks;
    for (size_t i = 0; i < items.size(); ++i) {
      SCOPED_TRACE(std::string(kindName(kind)) + std::to_string(i));
      engine::GameObject& place = engine->createObject("Place");
      engine::GameObject* copy = engine->spawn(items[i], place);
      ASSERT_TRUE(copy);
      EXPECT_EQ(copy->name(), std::string(kind == ItemKind::Skin   ? "Skin"
                                          : kind == ItemKind::Wing ? "Wing"
                                                                   : "Tail") +
                                  std::to_string(i));
      EXPECT_GE(copy->getComponentsInChildren<engine::MeshRenderer>().size(), kind == ItemKind::Skin ? 7u : 1u);
      // Wings flap or spin and tails sway, spin or flicker; skins stay still.
      EXPECT_EQ(copy->getComponentsInChildren<engine::Animator>().empty(), kind == ItemKind::Skin);
      looks.push_back(signature(*copy));
      engine->destroy(&place);
    }
    for (size_t i = 0; i < looks.size(); ++i) {
      for (size_t j = i + 1; j < looks.size(); ++j) EXPECT_NE(looks[i], looks[j]) << kindName(kind) << i << " " << j;
    }
  }
  engine->runFrame(1.0 / 60);
}

TEST(CosmeticModels, TexturesAreKeptForLaterCopiesAndTailsSitBehindTheBody) {
  auto models = assets::CosmeticModels::create();
  EXPECT_EQ(models->pattern(5), models->pattern(5));
  EXPECT_EQ(models->wingPicture(12), models->wingPicture(12));
  const engine::TemplateRef tail = models->item(ItemKind::Tail, 3);
  EXPECT_LT(tail->position.z, -1.0f);
  EXPECT_EQ(models->item(ItemKind::Skin, 34), nullptr);
}

TEST(CosmeticArt, PatternsJoinWhereTheyWrapAroundTheBody) {
  for (int skin = 0; skin < progress::itemCount(ItemKind::Skin); ++skin) {
    const assets::SkinLook& look = progress::skinLook(skin);
    if (look.pattern == assets::Pattern::None) continue;
    SCOPED_TRACE(look.name);
    const engine::Image picture = assets::art::patternPicture(look, 128, 64);
    // The last column meets the first one around the body: they differ no more than neighbouring columns do.
    auto columnDifference = [&](int a, int b) {
      double sum = 0;
      for (int y = 0; y < picture.height; ++y) {
        for (int c = 0; c < 3; ++c) {
          sum += std::abs(picture.rgba[static_cast<size_t>((y * picture.width + a) * 4 + c)] -
                          picture.rgba[static_cast<size_t>((y * picture.width + b) * 4 + c)]);
        }
      }
      return sum / picture.height;
    };
    double neighbours = 0;
    for (int x = 0; x + 1 < picture.width; ++x) neighbours = std::max(neighbours, columnDifference(x, x + 1));
    EXPECT_LE(columnDifference(picture.width - 1, 0), neighbours + 1.0);
  }
}

TEST(CosmeticArt, TheSheetFacesBothWaysWithOnePictureAtTheSamePlaces) {
  const engine::MeshRef sheet = assets::makeSheetMesh();
  ASSERT_EQ(sheet->positions.size(), 8u);
  ASSERT_EQ(sheet->triangleCount(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(sheet->normals[i], engine::Vec3(0, 1, 0));
    EXPECT_EQ(sheet->normals[i + 4], engine::Vec3(0, -1, 0));
    EXPECT_EQ(sheet->uvs[i], sheet->uvs[i + 4]);  // seen from below, the picture is mirrored, as a real sheet's
    // The picture's top row (its front edge) lies at z = 0.5.
    EXPECT_FLOAT_EQ(sheet->uvs[i].y, sheet->positions[i].z + 0.5f);
  }
  // Every triangle winds the way its normal points.
  for (size_t t = 0; t < sheet->indices.size(); t += 3) {
    const engine::Vec3 a = sheet->positions[sheet->indices[t]], b = sheet->positions[sheet->indices[t + 1]],
                       c = sheet->positions[sheet->indices[t + 2]];
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), sheet->normals[sheet->indices[t]]), 0.0f);
  }
}

}  // namespace
