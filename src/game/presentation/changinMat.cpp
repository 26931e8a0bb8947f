/*
 * Runs a two-phase cycle of holding a colour and changing to another. The index drawn at random
 * selects a row that gathers all that the colour drives, and the setters take their targets from
 * that row. At start the material and images jump to the first colour, while the camera takes a
 * single blend step. Later, update counts the hold down, draws once, then blends every frame until
 * the window closes and the hold is set again.
 */
#include "game/presentation/changinMat.hpp"

#include "engine/engine.hpp"
#include "game/kit/looks_random.hpp"

namespace game {

namespace {
constexpr uint64_t kSalt = 0xC01047;
}  // namespace

// The row points at this component's own members, so it stays valid only while the component does.
// Purple is the fallthrough: a further name in modeColor would also get the purple row.
changinMat::Row changinMat::row() const {
  const std::string& key = currentColor();
  // Purple has no camera colour of its own: pink at start, green in the change windows.
  if (key == "toBlue") return {&key, &toBlue, blueCam, blueCam, &blueRoad, &blue, &blueBg};
  if (key == "toRed") return {&key, &toRed, redCam, redCam, &redRoad, &red, &redBg};
  if (key == "toPink") return {&key, &toPink, pinkCam, pinkCam, &pinkRoad, &pink, &pinkBg};
  if (key == "toGreen") return {&key, &toGreen, greenCam, greenCam, &greenRoad, &green, &greenBg};
  return {&key, &toPurple, pinkCam, greenCam, &purpleRoad, &purple, &purpleBg};
}

// The result is used directly as an index into modeColor, so it has to stay between 0 and 4.
int changinMat::draw() { return m_random.range(0, static_cast<int>(modeColor.size())); }

void changinMat::setMainColor(engine::Color color) {
  if (!theMainMat) return;
  theMainMat->setColor(engine::kEmissionColorName, color);
  theMainMat->setColor(color);
}

// The current group and image are recognised by address, not by content, so current must come from
// row() of this same component.
void changinMat::tintImages(const Row& current, bool outright) {
  auto tint = [&](const Ref<engine::ui::Image>& image, bool filled) {
    if (!image) return;
    const engine::Color target = filled ? filledColor : unFilledColor;
    image->color = outright ? target : engine::blend(image->color, target, speedLessThanHalf);
  };
  for (const ImageList* group : {&blueRoad, &redRoad, &pinkRoad, &greenRoad, &purpleRoad}) {
    for (const Ref<engine::ui::Image>& image : *group) tint(image, group == current.road);
  }
  for (const Ref<engine::ui::Image>* image : {&blue, &red, &green, &pink, &purple}) {
    tint(*image, image == current.image);
  }
}

void changinMat::start() {
  m_random = looksRandom(*this, kSalt);
  timer = publicTimer;
  randomIndex = draw();
  const Row current = row();
  if (*current.material) setMainColor((*current.material)->color());
  if (cam) cam->backgroundColor = engine::blend(cam->backgroundColor, current.startCamera, speedLessThanHalf);
  tintImages(current, true);
  lastColor = *current.key;
}

void changinMat::update() {
  const float frameTime = static_cast<float>(time().deltaTime());
  // Hold: nothing changes, and the next change window is armed.
  if (timer > 0) {
    allowToRandomRange = true;
    allowTheAnotherTimer = publicAllowTheAnotherTimer;
    // The frame that uses up the hold falls through and already does the first step of the change
    // window.
    timer -= frameTime;
    if (timer > 0) return;
  }

  // Change window: the first frame draws the colour, every frame takes one blend step toward it.
  if (allowToRandomRange) {
    randomIndex = draw();
    // The row is read after the draw because it follows randomIndex.
    const Row drawn = row();
    // Drawing the same colour again keeps its picture, but the window still runs its full time.
    if (*drawn.key != lastColor) {
      const SpriteList& sprites = *drawn.sprites;
      // An empty set keeps the picture the image has.
      if (!sprites.empty()) {
        const engine::SpriteRef& picture =
            sprites[static_cast<size_t>(m_random.range(0, static_cast<int>(sprites.size())))];
        if (*drawn.image) (*drawn.image)->sprite = picture;
      }
      lastColor = *drawn.key;
    }
    allowToRandomRange = false;
  }
  allowTheAnotherTimer -= frameTime;
  // Checked after the countdown, so even a window of zero length gets one blend step before the
  // next hold.
  if (allowTheAnotherTimer <= 0) timer = publicTimer;

  const Row current = row();
  if (theMainMat && *current.material) {
    setMainColor(engine::blend(theMainMat->color(), (*current.material)->color(), speedLessThanHalf));
  }
  if (cam) cam->backgroundColor = engine::blend(cam->backgroundColor, current.cycleCamera, speedLessThanHalf);
  tintImages(current, false);
}

}  // namespace game
