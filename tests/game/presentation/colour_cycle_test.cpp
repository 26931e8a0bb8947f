// The colour cycle: what the start sets outright, the rhythm of holds and change windows, the draws and their
// pictures, and time standing still.

#include <gtest/gtest.h>

#include <set>

#include "engine/camera.hpp"
#include "engine/ui/graphic.hpp"
#include "game/presentation/changinMat.hpp"
#include "support/headless_engine.hpp"

using engine::Color;

namespace {

constexpr Color kFilled{1, 1, 1, 1};
constexpr Color kUnfilled{1, 1, 1, 0};
constexpr Color kStartSky{0, 0, 0, 1};

bool same(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

const char* const kKeys[] = {"toBlue", "toRed", "toPink", "toGreen", "toPurple"};

// A cycle with every part wired: five colour materials, a camera, two road images and one background image per
// colour, and two pictures per colour.
struct Cycle {
  explicit Cycle(uint64_t seed, float hold = 0.5f, float window = 0.5f, float step = 0.5f)
      : engine(testing_support::makeHeadlessEngine(seed)) {
    engine::Engine::BuildScope scope(*engine);
    engine::GameObject& holder = engine->createObject("Theme");
    camera = &engine->createObject("Camera").addComponent<engine::Camera>();
    camera->backgroundColor = kStartSky;
    cycle = &holder.addComponent<game::changinMat>();
    cycle->speedLessThanHalf = step;
    cycle->publicTimer = hold;
    cycle->publicAllowTheAnotherTimer = window;
    cycle->theMainMat = main;
    cycle->cam = *camera;
    cycle->filledColor = kFilled;
    cycle->unFilledColor = kUnfilled;
    cycle->blueCam = {0, 0, 1, 1};
    cycle->redCam = {1, 0, 0, 1};
    cycle->greenCam = {0, 1, 0, 1};
    cycle->pinkCam = {1, 0.5f, 0.5f, 1};
    engine::MaterialRef* materials[] = {&cycle->toBlue, &cycle->toRed, &cycle->toPink, &cycle->toGreen,
                                        &cycle->toPurple};
    game::ImageList* roads[] = {&cycle->blueRoad, &cycle->redRoad, &cycle->pinkRoad, &cycle->greenRoad,
                                &cycle->purpleRoad};
    game::Ref<engine::ui::Image>* images[] = {&cycle->blue, &cycle->red, &cycle->pink, &cycle->green, &cycle->purple};
    game::SpriteList* sprites[] = {&cycle->blueBg, &cycle->redBg, &cycle->pinkBg, &cycle->greenBg, &cycle->purpleBg};
    for (int i = 0; i < 5; ++i) {
      *materials[i] = engine::makeMaterial(kKeys[i], {0.1f * static_cast<float>(i + 1), 0.2f, 0.3f, 1});
      for (int r = 0; r < 2; ++r) roads[i]->push_back(image(std::string(kKeys[i]) + "Road"));
      *images[i] = image(std::string(kKeys[i]) + "Bg");
      for (int p = 0; p < 2; ++p) {
        sprites[i]->push_back(engine::makeSprite(kKeys[i] + std::to_string(p), engine::Image{}));
      }
      index[kKeys[i]] = i;
    }
    roadsOf = {&cycle->blueRoad, &cycle->redRoad, &cycle->pinkRoad, &cycle->greenRoad, &cycle->purpleRoad};
    imagesOf = {&cycle->blue, &cycle->red, &cycle->pink, &cycle->green, &cycle->purple};
    spritesOf = {&cycle->blueBg, &cycle->redBg, &cycle->pinkBg, &cycle->greenBg, &cycle->purpleBg};
    materialsOf = {&cycle->toBlue, &cycle->toRed, &cycle->toPink, &cycle->toGreen, &cycle->toPurple};
  }
  engine::ui::Image& image(const std::string& name) {
    auto& made = engine->createObject(name).addComponent<engine::ui::Image>();
    made.color = Color{0.3f, 0.3f, 0.3f, 0.3f};
    made.sprite = original;
    return made;
  }
  void frame(double seconds = 0.25) { engine->runFrame(seconds); }
  int current() const { return index.at(cycle->currentColor()); }
  // Every road and background image of colour `i` is exactly `expected`.
  bool tinted(int i, Color expected) const {
    for (const auto& road : *roadsOf[static_cast<size_t>(i)]) {
      if (!same(road->color, expected)) return false;
    }
    return same((*imagesOf[static_cast<size_t>(i)])->color, expected);
  }

  std::unique_ptr<engine::Engine> engine;
  engine::MaterialRef main = engine::makeMaterial("Main", {0.9f, 0.9f, 0.9f, 1});
  engine::SpriteRef original = engine::makeSprite("original", engine::Image{});
  engine::Camera* camera = nullptr;
  game::changinMat* cycle = nullptr;
  std::map<std::string, int> index;
  std::vector<game::ImageList*> roadsOf;
  std::vector<game::Ref<engine::ui::Image>*> imagesOf;
  std::vector<game::SpriteList*> spritesOf;
  std::vector<engine::MaterialRef*> materialsOf;
};

TEST(ColourCycle, TheStartSetsTheStartColourOutrightAndTakesOneStepOfTheSky) {
  // Seeds until every colour has been the start colour once.
  std::set<std::string> seen;
  for (uint64_t seed = 1; seed < 200 && seen.size() < 5; ++seed) {
    Cycle c(seed);
    c.frame();  // the start, then a hold frame that changes nothing
    const int r = c.current();
    seen.insert(kKeys[r]);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(c.tinted(i, i == r ? kFilled : kUnfilled)) << kKeys[r] << " " << kKeys[i];
    const Color wanted = (*c.materialsOf[static_cast<size_t>(r)])->color();
    EXPECT_TRUE(same(c.main->color(), wanted));
    EXPECT_TRUE(same(c.main->getColor(engine::kEmissionColorName), wanted));
    // Purple has no sky of its own: it starts toward pink.
    const Color target = r == 0   ? c.cycle->blueCam
                         : r == 1 ? c.cycle->redCam
                         : r == 3 ? c.cycle->greenCam
                                  : c.cycle->pinkCam;
    EXPECT_TRUE(same(c.camera->backgroundColor, engine::blend(kStartSky, target, 0.5f))) << kKeys[r];
    EXPECT_EQ(c.cycle->lastDrawnColor(), kKeys[r]);
    EXPECT_EQ(c.cycle->blue->sprite, c.original);  // the start draws no picture
  }
  EXPECT_EQ(seen.size(), 5u);
}

TEST(ColourCycle, HoldsAndWindowsAlternateAndOnlyWindowFramesBlend) {
  // Frames of 0.25 s, a hold of 0.5 s and a window of 0.5 s: the hold's second frame already opens the window,
  // which blends in that frame and the next; then the next hold. The first frame (the start) holds.
  Cycle c(3);
  c.frame();
  const std::string expected = "BBHBBHBBHBB";
  std::string rhythm;
  for (size_t i = 0; i < expected.size(); ++i) {
    const Color before = c.camera->backgroundColor;
    const Color mainBefore = c.main->color();
    c.frame();
    const bool blended = !same(before, c.camera->backgroundColor);
    rhythm += blended ? 'B' : 'H';
    if (!blended) {
      EXPECT_TRUE(same(mainBefore, c.main->color())) << "frame " << i;
    }
  }
  EXPECT_EQ(rhythm, expected);
}

TEST(ColourCycle, EachWindowDrawsOnceAndANewColourGetsAPictureFromItsOwnSet) {
  Cycle c(11, 0.25f, 0.5f);
  c.frame();  // the start, whose hold of one frame opens the first window at once
  c.frame();
  int newColours = 0, repeats = 0;
  for (int window = 0; window < 60; ++window) {
    const std::string last = c.cycle->lastDrawnColor();
    std::vector<engine::SpriteRef> pictures;
    for (auto* image : c.imagesOf) pictures.push_back((*image)->sprite);
    c.frame();  // the hold runs out in this frame and the window opens: the draw
    const int r = c.current();
    const bool changed = c.cycle->currentColor() != last;
    for (size_t i = 0; i < 5; ++i) {
      const engine::SpriteRef now = (*c.imagesOf[i])->sprite;
      if (changed && static_cast<int>(i) == r) {
        const auto& set = *c.spritesOf[i];
        EXPECT_TRUE(now == set[0] || now == set[1]) << kKeys[i];
      } else {
        EXPECT_EQ(now, pictures[i]) << kKeys[i];  // a repeated colour, and every other image, keep theirs
      }
    }
    EXPECT_EQ(c.cycle->lastDrawnColor(), kKeys[r]);
    (changed ? newColours : repeats) += 1;
    c.frame();  // the window's last frame: no second draw
    EXPECT_EQ(c.current(), r);
  }
  EXPECT_GT(newColours, 30);
  EXPECT_GT(repeats, 3);
}

TEST(ColourCycle, WithoutAHoldNothingIsDrawnAfterTheStartAndEveryFrameBlendsTowardIt) {
  // Purple's sky starts toward pink and then blends toward green in every frame.
  for (uint64_t seed = 1; seed < 300; ++seed) {
    Cycle c(seed, 0.0f, 0.5f, 0.5f);
    c.frame();
    if (c.cycle->currentColor() != "toPurple") continue;
    for (int i = 0; i < 40; ++i) c.frame();
    EXPECT_EQ(c.cycle->currentColor(), "toPurple");
    const Color sky = c.camera->backgroundColor;
    EXPECT_NEAR(sky.r, 0.0f, 1e-4f);
    EXPECT_NEAR(sky.g, 1.0f, 1e-4f);
    EXPECT_TRUE(c.tinted(4, kFilled));
    return;
  }
  FAIL() << "no seed started purple";
}

TEST(ColourCycle, AWindowOfNoLengthIsOneFrameWithOneDrawAndOneStep) {
  Cycle c(4, 0.5f, 0.0f);
  c.frame();
  std::string rhythm;
  for (int i = 0; i < 8; ++i) {
    const Color before = c.camera->backgroundColor;
    c.frame();
    rhythm += same(before, c.camera->backgroundColor) ? 'H' : 'B';
  }
  EXPECT_EQ(rhythm, "BHBHBHBH");  // the second frame of each hold opens the window and closes it
}

TEST(ColourCycle, StoppedTimeKeepsAHoldAHoldAndAWindowOpen) {
  Cycle held(5);
  held.frame();
  held.engine->time().setTimeScale(0);
  const Color sky = held.camera->backgroundColor;
  for (int i = 0; i < 10; ++i) held.frame();
  EXPECT_TRUE(same(sky, held.camera->backgroundColor));
  EXPECT_TRUE(held.cycle->holding());

  Cycle open(5);
  open.frame();
  open.frame();  // the window opens
  open.engine->time().setTimeScale(0);
  std::string rhythm;
  for (int i = 0; i < 6; ++i) {
    const Color before = open.camera->backgroundColor;
    open.frame();
    rhythm += same(before, open.camera->backgroundColor) ? 'H' : 'B';
  }
  EXPECT_EQ(rhythm, "BBBBBB");
  EXPECT_FALSE(open.cycle->holding());
}

TEST(ColourCycle, AnEmptyPictureSetKeepsThePictureAndMissingPartsAreSkipped) {
  Cycle c(7, 0.25f, 0.25f);
  for (auto* set : c.spritesOf) set->clear();
  c.cycle->cam.reset();
  c.cycle->redRoad.clear();
  c.cycle->green.reset();
  for (int i = 0; i < 40; ++i) c.frame();
  for (size_t i = 0; i < 5; ++i) {
    if (*c.imagesOf[i]) {
      EXPECT_EQ((*c.imagesOf[i])->sprite, c.original) << kKeys[i];
    }
  }

  auto bare = testing_support::makeHeadlessEngine();
  bare->createObject("Bare").addComponent<game::changinMat>().publicTimer = 0.1f;
  for (int i = 0; i < 30; ++i) bare->runFrame(0.05);
}

}  // namespace
