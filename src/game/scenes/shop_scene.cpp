/*
 * Assembles the shop scene once: the canvas first, then the stage it leaves room for, then the
 * components behind the buttons, hung on one "ShopControl" object or on the widgets they serve.
 * Data flows from the cards of each shelf: a card's position picks its slot in a buy component,
 * its selection index picks the wear and highlight actions, and its item number picks its slot in
 * the ownership lists. The buy components must be sized before cards are put into them, and the
 * canvas must exist before the stage. After building, control passes through the click handlers,
 * which act on components of scene objects and not on the local canvas struct.
 */
#include "game/scenes/shop_scene.hpp"

#include <memory>
#include <vector>

#include "game/assets/cosmetic_models.hpp"
#include "game/menus/sceneChanger.hpp"
#include "engine/action.hpp"
#include "engine/camera.hpp"
#include "engine/engine.hpp"
#include "engine/light.hpp"
#include "engine/mesh_renderer.hpp"
#include "engine/render.hpp"
#include "engine/screen.hpp"
#include "game/scenes/shop_canvas.hpp"
#include "game/scenes/watch_ad_buttons.hpp"
#include "game/shop/ButtonSkinsManager.hpp"
#include "game/shop/CoinsCount.hpp"
#include "game/kit/ItemIcon.hpp"
#include "game/kit/OutfitPreview.hpp"
#include "game/kit/StageFraming.hpp"
#include "game/kit/WearLabel.hpp"
#include "game/shop/back.hpp"
#include "game/shop/buttonEffects.hpp"
#include "game/shop/buttonTailsManager.hpp"
#include "game/shop/buttonWingsManager.hpp"
#include "game/shop/moneyCount.hpp"
#include "game/shop/pagesSwiper.hpp"
#include "game/shop/selled.hpp"
#include "game/shop/skinBuyMoney.hpp"
#include "game/shop/skinsBuyCoins.hpp"
#include "game/shop/skinsTakingManager.hpp"
#include "game/shop/tailsBuyCoins.hpp"
#include "game/shop/tailsBuyMoney.hpp"
#include "game/shop/tailsTakingManager.hpp"
#include "game/shop/wingsBuyCoins.hpp"
#include "game/shop/wingsBuyMoney.hpp"
#include "game/shop/wingsTakingManager.hpp"
#include "game/vocab/tags.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using progress::ItemKind;

constexpr Color kSky{0.34f, 0.54f, 0.9f, 1};

// Carries the outfit preview out of buildStage so that the cards and the caption can be connected
// to it later; the component itself belongs to the "Bird" object.
struct Stage {
  game::OutfitPreview* preview = nullptr;
};

// Position and scale are local to the parent, so moving or scaling the parent carries the part
// with it.
GameObject& addPart(GameObject& parent, const char* name, engine::PrimitiveType mesh,
                    const engine::MaterialRef& material, Vec3 position, Vec3 scale) {
  GameObject& part = parent.engine().createObject(name, &parent);
  part.transform().setLocalPosition(position);
  part.transform().setLocalScale(scale);
  part.addComponent<engine::MeshRenderer>(engine::primitiveMesh(mesh), material);
  return part;
}

// The character on a pedestal in front of a few soft clouds, and the camera that frames it in its part of the
// screen.
Stage buildStage(engine::Engine& engine, assets::CosmeticModels& models, const StageArea& area) {
  Stage stage;
  // The stage can be built without a renderer service; then just these lighting settings are
  // skipped.
  if (auto* renderer = engine.findService<engine::Renderer>()) {
    renderer->settings().ambientLight = Color{0.55f, 0.58f, 0.66f, 1};
    renderer->settings().fog = false;
  }
  GameObject& rig = engine.createObject("Main Camera");
  rig.setTag(tags::kMainCamera);
  auto& camera = rig.addComponent<engine::Camera>();
  camera.fieldOfView = 32;
  camera.backgroundColor = kSky;
  auto& framing = rig.addComponent<game::StageFraming>();
  framing.camera = camera;
  framing.target = Vec3(0, -0.4f, 0);
  // The area comes from the canvas layout as fractions of the screen, so portrait and landscape
  // need no separate camera code here.
  framing.areaCentre = area.centre;
  framing.areaSize = area.size;
  framing.worldSize = {7.0f, 5.6f};
  framing.pitch = 14;

  GameObject& sun = engine.createObject("Sun");
  sun.transform().setEulerAngles({35, 25, 0});
  sun.addComponent<engine::Light>().intensity = 1.05f;

  GameObject& scenery = engine.createObject("Stage");
  addPart(scenery, "Pedestal", engine::PrimitiveType::Cylinder,
          engine::makeMaterial("Pedestal", {0.93f, 0.95f, 1.0f, 1}), {0, -2.15f, 0}, {4.2f, 0.25f, 4.2f});
  // Wider than the pedestal (4.5 against 4.2) and 0.15 lower, so it shows as a coloured ring
  // around the foot.
  addPart(scenery, "Rim", engine::PrimitiveType::Cylinder,
          engine::makeMaterial("Rim", {1.0f, 0.78f, 0.3f, 1}, {0.5f, 0.35f, 0.05f, 1}), {0, -2.3f, 0},
          {4.5f, 0.18f, 4.5f});
  // One material is shared by the five spheres below, so changing it changes the whole cloud
  // floor.
  const auto cloud = engine::makeMaterial("Cloud", {1, 1, 1, 1}, {0.25f, 0.27f, 0.33f, 1});
  // A floor of clouds far behind and below, so the sky above the character stays clear.
  const Vec3 clouds[][2] = {{{-8, -3.2f, 14}, {7, 2.6f, 3}},
                            {{-3.5f, -4.2f, 13}, {5, 2.4f, 3}},
                            {{3.5f, -4.0f, 13.5f}, {6, 2.2f, 3}},
                            {{8.5f, -2.8f, 15}, {6, 2.8f, 3}},
                            {{0.5f, -5.2f, 11}, {5, 1.8f, 3}}};
  // Each row is a position followed by a scale; the spheres are flattened by a y scale well below
  // their x scale.
  for (const auto& c : clouds) addPart(scenery, "Cloud", engine::PrimitiveType::Sphere, cloud, c[0], c[1]);

  // The character faces the camera three-quarters on and turns from there.
  GameObject& bird = engine.createObject("Bird");
  bird.transform().setEulerAngles({0, 200, 0});
  // The three places for skin, wing and tail hang under "Model", itself under "Bird", so turning
  // the bird turns the whole outfit together.
  GameObject& model = engine.createObject("Model", &bird);
  auto& preview = bird.addComponent<game::OutfitPreview>();
  preview.skins = models.templates(ItemKind::Skin);
  preview.wings = models.templates(ItemKind::Wing);
  preview.tails = models.templates(ItemKind::Tail);
  preview.skinPlace = engine.createObject("SkinPlace", &model);
  preview.wingPlace = engine.createObject("WingPlace", &model);
  preview.tailPlace = engine.createObject("TailPlace", &model);
  stage.preview = &preview;
  return stage;
}

// The buy component of one kind and currency, with its arrays sized for its actions.
template <class Buyer>
Buyer& addBuyer(GameObject& holder, std::vector<game::Ref<engine::ui::Text>> Buyer::*labels, const ShopCanvas& ui) {
  // The action table sets the size of the three arrays, which keeps button, wear button, label and
  // action at one position belonging together. Until a card is offered for a slot, it stays empty.
  auto& buyer = holder.addComponent<Buyer>();
  const size_t n = Buyer::buyActions().size();
  buyer.buyButtons.resize(n);
  buyer.selectButton.resize(n);
  (buyer.*labels).resize(n);
  // The buyers of both currencies share this one notice panel.
  buyer.unEnough = *ui.notEnough;
  return buyer;
}

// Puts one card into its slot: a card at position 2 fills entry 2 of the three arrays and gets buy
// action 2. The checked access throws if the position lies outside the action table, so a new item
// needs an action in its buy component too. The card must be one that is sold, since its buy
// button and price are dereferenced.
template <class Buyer>
void offer(Buyer& buyer, std::vector<game::Ref<engine::ui::Text>> Buyer::*labels, const ShopCard& card) {
  const auto position = static_cast<size_t>(card.offer.position);
  buyer.buyButtons.at(position) = card.buy->gameObject();
  buyer.selectButton.at(position) = card.wear->gameObject();
  (buyer.*labels).at(position) = *card.price;
  card.buy->onClick.add(engine::bindAction(buyer, Buyer::buyActions().at(position)));
}

// The buy components name their price label list differently, so the caller passes a pointer to
// the right member.
template <class Buyer>
using Labels = std::vector<game::Ref<engine::ui::Text>> Buyer::*;

// Each sold card of a shelf to the buy component of its currency, at its position.
template <class Coins, class Money>
void sellShelf(const ShopShelf& shelf, Coins& coins, Labels<Coins> coinLabels, Money& money,
               Labels<Money> moneyLabels) {
  for (const ShopCard& card : shelf.cards) {
    // Cards that are not sold have no buy button, so they must be left out before offer() touches
    // it.
    if (!card.offer.forSale()) continue;
    // Anything not priced in coins goes to the money buyer, so a third currency would need its own
    // branch here.
    if (card.offer.currency == progress::Currency::Coins) {
      offer(coins, coinLabels, card);
    } else {
      offer(money, moneyLabels, card);
    }
  }
}

// Every card's buttons: buying, wearing (saving the choice and moving the highlight) and trying on.
template <class Chooser, class Highlighter>
void wireShelf(GameObject& holder, ShopShelf& shelf, const ShopCanvas& ui, game::ObjectList& ownedBuy,
               game::ObjectList& ownedSelect, game::OutfitPreview& preview) {
  // One chooser and one highlighter serve the whole shelf; the cards differ just in which of their
  // actions they are bound to.
  auto& chooser = holder.addComponent<Chooser>();
  auto& highlighter = holder.addComponent<Highlighter>();
  highlighter.selectImage = ui.sprites.wear;
  highlighter.selectedImage = ui.sprites.worn;
  const auto choose = Chooser::selectActions();
  const auto highlight = Highlighter::highlightActions();
  for (const ShopCard& card : shelf.cards) {
    const auto index = static_cast<size_t>(card.offer.index);
    // Appended in card order, so the image list matches the selection indices as long as the shelf
    // keeps its cards in that order without gaps.
    highlighter.buttonImage.push_back(*card.wear);
    // Two handlers sit on the same button, both looked up by selection index; an index beyond
    // either action table throws here, while the scene is being built.
    card.wear->onClick.add(engine::bindAction(chooser, choose.at(index)));
    card.wear->onClick.add(engine::bindAction(highlighter, highlight.at(index)));
    if (card.offer.forSale()) {
      const auto item = static_cast<size_t>(card.offer.item);
      // The lists grow to fit, so cards may come in any item order: item 5 on an empty list makes
      // it 6 long, and entries 0 to 4 stay empty until their own cards arrive. An item number with
      // no sold card leaves an empty entry, which readers of the lists have to expect.
      if (ownedBuy.size() <= item) ownedBuy.resize(item + 1);
      if (ownedSelect.size() <= item) ownedSelect.resize(item + 1);
      ownedBuy[item] = card.buy->gameObject();
      ownedSelect[item] = card.wear->gameObject();
    }
    const ItemKind kind = card.offer.kind;
    // Outside the sale check, so items that are not sold can be tried on as well. Kind and index
    // are bound now, which lets one preview serve the cards of three shelves.
    card.preview->onClick.add(engine::bindAction(preview, &game::OutfitPreview::tryOn, kind, card.offer.index));
    auto& worn = card.wear->gameObject().addComponent<game::WearLabel>();
    // The wear button's object must carry an Image, as the result of the lookup is dereferenced at
    // once.
    worn.image = *card.wear->gameObject().getComponent<engine::ui::Image>();
    worn.chosenSprite = ui.sprites.worn;
    worn.label = *card.wearLabel;
    worn.check = *card.wearCheck;
    auto& icon = card.icon->gameObject().addComponent<game::ItemIcon>();
    icon.kind = kind;
    icon.index = index;
    icon.image = *card.icon;
  }
}

}  // namespace

void buildShopScene(engine::Engine& engine) {
  const auto* screen = engine.findService<engine::Screen>();
  // Without a screen service the shop falls back to the landscape layout.
  const bool portrait = screen && screen->orientation() == engine::Orientation::Portrait;
  const auto models = assets::CosmeticModels::create();
  // Must come before the stage, because the layout decides which part of the screen the camera
  // frames.
  ShopCanvas ui = buildShopCanvas(engine, portrait);
  const Stage stage = buildStage(engine, *models, ui.stage);
  stage.preview->caption = *ui.caption;
  stage.preview->captionPanel = *ui.captionPanel;

  // The Free tab: watch an ad for 100 coins or 10 money.
  if (ui.watchAdSpot) addWatchAdButtons(*ui.watchAdSpot, true);

  GameObject& control = engine.createObject("ShopControl");
  // Purchases, by kind and currency.
  auto& skinsCoins = addBuyer(control, &game::skinsBuyCoins::coinsCost, ui);
  auto& skinsMoney = addBuyer(control, &game::skinBuyMoney::moneyCost, ui);
  auto& wingsCoins = addBuyer(control, &game::wingsBuyCoins::coinsCost, ui);
  auto& wingsMoney = addBuyer(control, &game::wingsBuyMoney::moneyCost, ui);
  auto& tailsCoins = addBuyer(control, &game::tailsBuyCoins::coinsCost, ui);
  // The price labels of this money buyer are in a member called coinsCost, unlike the other two
  // money buyers; the sellShelf call for tails has to name the same member.
  auto& tailsMoney = addBuyer(control, &game::tailsBuyMoney::coinsCost, ui);
  // The buyers above already have their arrays sized; filling them earlier would throw on the
  // first sold card.
  sellShelf(ui.shelf(ItemKind::Skin), skinsCoins, &game::skinsBuyCoins::coinsCost, skinsMoney,
            &game::skinBuyMoney::moneyCost);
  sellShelf(ui.shelf(ItemKind::Wing), wingsCoins, &game::wingsBuyCoins::coinsCost, wingsMoney,
            &game::wingsBuyMoney::moneyCost);
  sellShelf(ui.shelf(ItemKind::Tail), tailsCoins, &game::tailsBuyCoins::coinsCost, tailsMoney,
            &game::tailsBuyMoney::coinsCost);

  // Choosing what to wear, and what is owned when the shop opens.
  auto& restore = control.addComponent<game::selled>();
  // The restore component's lists are passed by reference and filled card by card, a pair for each
  // kind.
  wireShelf<game::skinsTakingManager, game::ButtonSkinsManager>(
      control, ui.shelf(ItemKind::Skin), ui, restore.buyButtons, restore.selectButtons, *stage.preview);
  wireShelf<game::wingsTakingManager, game::buttonWingsManager>(
      control, ui.shelf(ItemKind::Wing), ui, restore.wingsBuyButtons, restore.wingsSelectButton, *stage.preview);
  wireShelf<game::tailsTakingManager, game::buttonTailsManager>(
      control, ui.shelf(ItemKind::Tail), ui, restore.tailsBuyButtons, restore.tailsSelectButton, *stage.preview);

  // Tabs and the page strips.
  auto& tabs = control.addComponent<game::buttonEffects>();
  // Entry t belongs to tab t, so the order must follow the canvas: button1 opens the skins and
  // button4 the free rewards.
  void (game::buttonEffects::*tabActions[])() = {&game::buttonEffects::button1, &game::buttonEffects::button2,
                                                 &game::buttonEffects::button3, &game::buttonEffects::button4};
  for (size_t t = 0; t < 4; ++t) {
    // These four lists run in parallel, one entry per tab, and must be extended together.
    tabs.Buttons.push_back(*ui.tabImages[t]);
    tabs.SelectImages.push_back(ui.sprites.tabOn);
    tabs.unSelectedImages.push_back(ui.sprites.tabOff);
    tabs.Tables.push_back(*ui.pages[t]);
    ui.tabs[t]->onClick.add(engine::bindAction(tabs, tabActions[t]));
  }
  // Three shelves for four tabs: the free rewards page has no strip to swipe.
  for (ShopShelf& shelf : ui.shelves)
    shelf.strip->addComponent<game::pagesSwiper>().scrollBar = shelf.bar->gameObject();

  // The wallet follows the balances.
  ui.coins->gameObject().addComponent<game::CoinsCount>().coinsText = *ui.coins;
  ui.money->gameObject().addComponent<game::moneyCount>().moneyText = *ui.money;

  // The notice closes back to the shop, or opens the free rewards.
  auto& close = ui.notEnoughClose->gameObject().addComponent<game::back>();
  // The same component serves both buttons of the notice, so closing it works alike from either.
  close.hidePanel = *ui.notEnough;
  close.showPanle = *ui.shop;
  ui.notEnoughClose->onClick.add(engine::bindAction(close, &game::back::Back));
  ui.notEnoughGetMore->onClick.add(engine::bindAction(close, &game::back::Back));
  // Added after the handler that brings the shop back, since the free rewards tab lies inside the
  // shop panel.
  ui.notEnoughGetMore->onClick.add(engine::bindAction(tabs, &game::buttonEffects::button4));

  auto& home = ui.back->gameObject().addComponent<game::sceneChanger>();
  // The target scene is found by this name, so it has to match the menu scene's own.
  home.sceneToName = "startMenu";
  ui.back->onClick.add(engine::bindAction(home, &game::sceneChanger::Go));
}

}  // namespace scenes
