#include "game/scenes/shop_canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "game/assets/sprite_library.hpp"
#include "engine/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_builder.hpp"
#include "engine/ui/ui_system.hpp"
#include "game/scenes/ui_size.hpp"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::ui::ElementDef;
using progress::ItemKind;

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kSoft{0.78f, 0.84f, 0.98f, 1};
constexpr Color kGold{1.0f, 0.86f, 0.35f, 1};
constexpr Color kGreen{0.5f, 1.0f, 0.68f, 1};
constexpr Color kPill{0.06f, 0.08f, 0.18f, 0.72f};
constexpr Color kDim{0.02f, 0.03f, 0.08f, 0.66f};
constexpr Color kCoinButton{1.0f, 0.66f, 0.18f, 1};
constexpr Color kMoneyButton{0.22f, 0.74f, 0.48f, 1};
constexpr float kCurrentPageScale = 1.5f;  // the page swiper's scale for the page in view
constexpr float kOtherPageScale = 0.5f;

// The sizes that differ between the two orientations, in canvas units. They follow the room the canvas has at
// the player's text size: a larger size leaves fewer units, so the shelf gets shorter and narrower (the stage
// keeps a share of the screen) and its pages hold fewer columns and rows, with more pages to scroll through.
struct Layout {
  bool portrait = false;
  Vec2 room{0.0f};  // the canvas
  float topBar = 0;
  float backSize = 0;
  Vec2 shelfSize{0.0f};
  Vec2 shelfAnchor{0.0f};  // where the shelf is pinned: the bottom centre in portrait, the bottom right in landscape
  Vec2 shelfAt{0.0f};
  Vec2 tabSize{0.0f};
  float tabGap = 8;
  float tabsY = 0;    // from the shelf's top
  Vec2 view{0.0f};    // the strip of pages
  float viewTop = 0;  // from the shelf's top
  float barY = 0;     // from the shelf's bottom
  // Together they give the cards on one page, and so the number of pages.
  int columns = 3, rows = 2;
  float nameFont = 12;
  // Centre and size are fractions of the canvas, with the centre's y counted from the top.
  StageArea stage;
};

// A card of a page, before the page is scaled up for view, is no smaller than this (the three-by-two page of a
// normal phone screen has cards of about 106 x 137).
constexpr Vec2 kSmallestCard{100, 104};
constexpr float kCardGap = 6;
constexpr int kMostColumns = 3, kMostRows = 2;

int cardsAcross(float pageLength, float cardLength, int most) {
  const int fit = static_cast<int>((pageLength - kCardGap) / (cardLength + kCardGap));
  return std::clamp(fit, 1, most);
}

Layout layoutFor(bool portrait, Vec2 room) {
  Layout l;
  l.portrait = portrait;
  l.room = room;
  if (portrait) {
    // 540 x 960: the top bar, the stage (250 high) and the shelf (590 high, full width) below it. A shorter canvas
    // gives the stage at least 150 units and the shelf what remains.
    l.topBar = 104;
    l.backSize = 64;
    l.shelfSize = {room.x, std::min(590.0f, room.y - l.topBar - 150 - 16)};
    l.shelfAnchor = {0.5f, 0};
    l.shelfAt = {0, l.shelfSize.y / 2};
    l.tabsY = -42;
    l.tabSize = {std::min(118.0f, (room.x - 12 - 3 * l.tabGap) / 4), 58};
    l.view = {room.x - 28, l.shelfSize.y - 150};
    l.viewTop = -80;
    l.barY = 30;
    l.nameFont = 12.5f;
    const float stageHeight = room.y - l.topBar - l.shelfSize.y - 16;
    l.stage = {{0.5f, (l.topBar + 8 + stageHeight / 2) / room.y}, {0.92f, stageHeight / room.y}};
  } else {
    // 960 x 540: the top bar, the stage at the left (370 wide) and the shelf at the right (580 x 460).
    l.topBar = 72;
    l.backSize = 56;
    l.shelfSize = {std::min(580.0f, std::floor(room.x * 0.605f)), std::min(460.0f, room.y - l.topBar - 8)};
    l.shelfAnchor = {1, 0};
    l.shelfAt = {-10 - l.shelfSize.x / 2, 8 + l.shelfSize.y / 2};
    l.tabsY = -34;
    l.tabSize = {std::min(128.0f, (l.shelfSize.x - 12 - 3 * l.tabGap) / 4), 50};
    l.view = {l.shelfSize.x - 20, l.shelfSize.y - 88};
    l.viewTop = -62;
    l.barY = 18;
    l.nameFont = 11.0f;
    const float stageWidth = room.x - l.shelfSize.x - 8;
    l.stage = {{stageWidth / 2 / room.x, (l.topBar + (room.y - l.topBar) / 2) / room.y},
               {stageWidth * 0.93f / room.x, (room.y - l.topBar - 36) / room.y}};
  }
  const Vec2 page = l.view / kCurrentPageScale;
  l.columns = cardsAcross(page.x, kSmallestCard.x, kMostColumns);
  l.rows = cardsAcross(page.y, kSmallestCard.y, kMostRows);
  return l;
}

// Gives null when no UI system is registered, so callers must cope with having no panel picture.
engine::SpriteRef panelSprite(engine::Engine& engine) {
  auto* ui = engine.findService<engine::ui::UiSystem>();
  return ui ? ui->panelSprite() : nullptr;
}

engine::ui::Text& label(GameObject& parent, const ElementDef& def, const std::string& text, float size, Color color,
                        bool bold = false, engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  auto& t = engine::ui::addText(parent, def, text, size, color, align);
  t.bold = bold;
  return t;
}

// The button's own text stays empty; callers add a label or icon as a child, where they can place
// it freely. A null sprite leaves the picture that addButton chose.
engine::ui::Button& spriteButton(GameObject& parent, const ElementDef& def, const engine::SpriteRef& sprite,
                                 Color tint = kWhite) {
  engine::ui::ButtonLook look;
  look.color = tint;
  engine::ui::Button& button = engine::ui::addButton(parent, def, "", look);
  if (sprite) button.gameObject().getComponent<engine::ui::Image>()->sprite = sprite;
  return button;
}

// A pill of the wallet: currency icon and balance, wide enough for any balance up to the 32-bit maximum (ten
// digits at full size). `at` is its centre from the top-right corner of the top bar.
constexpr Vec2 kWalletPill{232, 44};
constexpr float kWalletGap = 12;

// Returns the balance text, which shows "0" until it is set.
engine::ui::Text& walletPill(GameObject& parent, const char* name, Vec2 at, const engine::SpriteRef& icon,
                             Color color) {
  const Vec2 size = kWalletPill;
  GameObject& pill =
      engine::ui::addImage(parent, ElementDef::at(name, at, size, {1, 1}), kPill, panelSprite(parent.engine()))
          .gameObject();
  // Measured from the pill's centre: with 232 x 44 the icon is 34 wide and ends at -74, and the
  // text runs from -68 to 102, which is 170 units. Being right-aligned, the digits grow towards
  // the icon.
  const float iconSide = size.y - 10;
  const float iconRight = -size.x / 2 + 8 + iconSide;
  engine::ui::addImage(pill, ElementDef::at("Icon", {iconRight - iconSide / 2, 0}, Vec2(iconSide)), kWhite, icon)
      .raycastTarget = false;
  const float textLeft = iconRight + 6, textRight = size.x / 2 - 14;
  auto& balance = label(pill,
                        ElementDef::at(std::string(name) + "Text", {(textLeft + textRight) / 2, 0},
                                       {textRight - textLeft, size.y - 6}),
                        "0", 26, color, true, engine::TextAlign::MiddleRight);
  return balance;
}

void buildTopBar(engine::Engine& engine, ShopCanvas& ui, const Layout& l) {
  GameObject& bar =
      engine::ui::addElement(*ui.shop, ElementDef::at("TopBar", {0, -l.topBar / 2}, {0, l.topBar}, {0.5f, 1}))
          .gameObject();
  bar.getComponent<engine::ui::RectTransform>()->setAnchors({0, 1}, {1, 1});
  ui.back = &spriteButton(bar, ElementDef::at("BackButton", {16 + l.backSize / 2, 0}, Vec2(l.backSize), {0, 0.5f}),
                          ui.sprites.wear);
  engine::ui::addImage(ui.back->gameObject(), ElementDef::at("Icon", {-2, 0}, Vec2(l.backSize * 0.55f)), kWhite,
                       assets::librarySprite(engine, "arrowLeft"))
      .raycastTarget = false;
  auto& title = label(bar, ElementDef::at("Title", {30 + l.backSize + 70, 0}, {140, 50}, {0, 0.5f}), "Shop", 38, kWhite,
                      true, engine::TextAlign::MiddleLeft);
  title.gameObject().addComponent<engine::ui::Shadow>();
  // Landscape has room for the pills side by side; the narrow portrait bar stacks them, coins on top.
  GameObject& wallet = engine::ui::addElement(bar, ElementDef::fill("Wallet")).gameObject();
  const float right = -16 - kWalletPill.x / 2;
  // A large text size leaves no room for the title between the back button and the wallet: the wallet stays
  // whole, as the balances matter more than the word the back button and the stage already say.
  const float walletLeft = l.room.x - 16 - kWalletPill.x * (l.portrait ? 1.0f : 2.0f) - (l.portrait ? 0 : kWalletGap);
  title.gameObject().setActive(30 + l.backSize + 140 + 8 <= walletLeft);
  Vec2 coinsAt{right - kWalletPill.x - kWalletGap, -l.topBar / 2}, moneyAt{right, -l.topBar / 2};
  if (l.portrait) {
    const float gap = (l.topBar - 2 * kWalletPill.y) / 3;
    coinsAt = {right, -gap - kWalletPill.y / 2};
    moneyAt = {right, -2 * gap - kWalletPill.y * 1.5f};
  }
  ui.coins = &walletPill(wallet, "Coins", coinsAt, assets::librarySprite(engine, "coin"), kGold);
  ui.money = &walletPill(wallet, "Money", moneyAt, assets::librarySprite(engine, "gem"), kGreen);
}

void buildTabs(ShopCanvas& ui, GameObject& shelf, const Layout& l) {
  GameObject& row =
      engine::ui::addElement(shelf, ElementDef::at("Tabs", {0, l.tabsY}, {l.shelfSize.x, l.tabSize.y}, {0.5f, 1}))
          .gameObject();
  // A tab a kind, at its place, then the free rewards.
  std::array<std::string, 4> labels;
  for (ItemKind kind : progress::kItemKinds)
    labels[static_cast<size_t>(progress::kindInfo(kind).shopTab)] = progress::kindInfo(kind).shopName;
  labels[3] = "Free";
  const float step = l.tabSize.x + l.tabGap;
  for (size_t i = 0; i < labels.size(); ++i) {
    const float x = (static_cast<float>(i) - 1.5f) * step;
    engine::ui::Button& tab = spriteButton(row, ElementDef::at(labels[i] + "Tab", {x, 0}, l.tabSize),
                                           i == 0 ? ui.sprites.tabOn : ui.sprites.tabOff);
    ui.tabs[i] = &tab;
    ui.tabImages[i] = tab.gameObject().getComponent<engine::ui::Image>();
    label(tab.gameObject(), ElementDef::fill("Label", 4), labels[i], l.portrait ? 22 : 20, kWhite, true);
  }
}

// One card: the icon (which tries the item on), the name, and the buy and wear buttons at the same spot.
ShopCard buildCard(engine::Engine& engine, ShopCanvas& ui, GameObject& page, const progress::ShopItem& offer, Vec2 at,
                   Vec2 size, const Layout& l) {
  ShopCard card;
  card.offer = offer;
  const std::string n = std::to_string(offer.index);
  GameObject& root = engine::ui::addImage(page, ElementDef::at(progress::kindInfo(offer.kind).shopName, at, size),
                                          kWhite, ui.sprites.card)
                         .gameObject();
  card.card = &root;
  // The smaller limit wins, so the icon stays square and within the card. A portrait card is about
  // 106 x 138, which gives min(94, 66) = 66.
  const float iconSize = std::min(size.x - 12, size.y * 0.48f);
  const float iconY = size.y / 2 - 5 - iconSize / 2;
  ElementDef iconDef = ElementDef::at("Preview" + n, {0, iconY}, Vec2(iconSize));
  card.icon = &engine::ui::addImage(root, iconDef, Color{1, 1, 1, 0});  // clear until its icon is painted
  card.icon->preserveAspect = true;
  card.preview = &card.icon->gameObject().addComponent<engine::ui::Button>();
  // This button is added by hand to an existing image, so it has to be told which graphic it works
  // on.
  card.preview->targetGraphic = engine::Handle<engine::ui::Graphic>(static_cast<engine::ui::Graphic*>(card.icon));
  const char* name = progress::itemName(offer.kind, offer.index);
  const float buttonHeight = size.y * 0.21f;
  // The name gets the space left between the icon's lower edge and the button's top, so it shrinks
  // or grows with both.
  const float nameTop = iconY - iconSize / 2;
  const float nameBottom = -size.y / 2 + 6 + buttonHeight;
  label(root, ElementDef::at("Name", {0, (nameTop + nameBottom) / 2}, {size.x - 6, nameTop - nameBottom}),
        name ? name : "", l.nameFont, kSoft);
  // One spot for both buttons; each takes a copy and sets its own name, with the item's index in
  // it.
  const ElementDef buttonDef = ElementDef::at("", {0, -size.y / 2 + 5 + buttonHeight / 2}, {size.x - 12, buttonHeight});

  ElementDef wearDef = buttonDef;
  wearDef.name = "Select" + n;
  card.wear = &spriteButton(root, wearDef, ui.sprites.wear);
  card.wearLabel =
      &label(card.wear->gameObject(), ElementDef::fill("Label", 2), "Wear", buttonHeight * 0.6f, kWhite, true);
  const float checkSize = buttonHeight * 0.62f;
  // The button is 12 narrower than the card, so this puts the check 6 inside the button's left
  // edge.
  card.wearCheck =
      &engine::ui::addImage(card.wear->gameObject(),
                            ElementDef::at("Check", {-size.x / 2 + 12 + checkSize / 2, 0}, Vec2(checkSize)), kWhite,
                            assets::librarySprite(engine, "check"))
           .gameObject();
  card.wearCheck->getComponent<engine::ui::Image>()->raycastTarget = false;
  card.wearCheck->setActive(false);
  // An item for sale starts with the buy button in view and the wear button hidden. For other
  // items `buy` and `price` are not set here, so code that goes through the cards has to allow for
  // that.
  if (offer.forSale()) {
    card.wear->gameObject().setActive(false);
    ElementDef buyDef = buttonDef;
    buyDef.name = "Buy" + n;
    const bool coins = offer.currency == progress::Currency::Coins;
    card.buy = &spriteButton(root, buyDef, panelSprite(engine), coins ? kCoinButton : kMoneyButton);
    GameObject& buy = card.buy->gameObject();
    const float iconSide = buttonHeight * 0.78f;
    engine::ui::addImage(buy, ElementDef::at("CurrencyIcon", {-size.x / 2 + 8 + iconSide / 2 + 2, 0}, Vec2(iconSide)),
                         kWhite, assets::librarySprite(engine, coins ? "coin" : "gem"))
        .raycastTarget = false;
    // Moved right by half the icon's width and narrowed by the whole of it, so the price is
    // centred in the space beside the icon.
    card.price = &label(buy, ElementDef::at("Price", {iconSide / 2 + 2, 0}, {size.x - 24 - iconSide, buttonHeight}),
                        std::to_string(offer.price), buttonHeight * 0.62f, kWhite, true);
    card.price->gameObject().addComponent<engine::ui::Shadow>().effectDistance = {1.5f, -1.5f};
  }
  return card;
}

void buildShelf(engine::Engine& engine, ShopCanvas& ui, GameObject& shelf, ItemKind kind, const Layout& l) {
  const progress::ItemKindInfo& info = progress::kindInfo(kind);
  ShopShelf& s = ui.shelf(kind);
  const std::string name = info.shopName;
  s.page = &engine::ui::addElement(shelf, ElementDef::fill(name + "Page")).gameObject();
  const std::vector<progress::ShopItem> offers = progress::shopItems(kind);
  const int perPage = l.columns * l.rows;
  const int pages = static_cast<int>((offers.size() + static_cast<size_t>(perPage) - 1) / static_cast<size_t>(perPage));
  // Page i sits one view further along the strip, so that the scrollbar value i / (pages - 1) centres it.
  const Vec2 contentSize{l.view.x * static_cast<float>(pages), l.view.y};
  engine::ui::ScrollRect& view =
      engine::ui::addScrollView(*s.page, ElementDef::at("Strip", {0, l.viewTop - l.view.y / 2}, l.view, {0.5f, 1}),
                                contentSize, Color{0, 0, 0, 0.18f});
  view.horizontal = true;
  s.strip = &view.content->gameObject();
  s.bar =
      &engine::ui::addScrollbar(*s.page, ElementDef::at("StripBar", {0, l.barY}, {l.view.x * 0.55f, 12}, {0.5f, 0}));
  view.horizontalScrollbar = *s.bar;

  const Vec2 pageSize = l.view / kCurrentPageScale;
  const float gap = kCardGap;
  const Vec2 cardSize{(pageSize.x - gap * static_cast<float>(l.columns + 1)) / static_cast<float>(l.columns),
                      (pageSize.y - gap * static_cast<float>(l.rows + 1)) / static_cast<float>(l.rows)};
  for (int p = 0; p < pages; ++p) {
    GameObject& page = engine::ui::addElement(*s.strip, ElementDef::at("Page" + std::to_string(p + 1),
                                                                       {l.view.x * (static_cast<float>(p) + 0.5f), 0},
                                                                       pageSize, {0, 0.5f}))
                           .gameObject();
    page.transform().setLocalScale(engine::Vec3(p == 0 ? kCurrentPageScale : kOtherPageScale));
    for (int c = 0; c < perPage; ++c) {
      const size_t index = static_cast<size_t>(p * perPage + c);
      if (index >= offers.size()) break;
      const int column = c % l.columns, row = c / l.columns;
      const Vec2 at{(static_cast<float>(column) - (static_cast<float>(l.columns) - 1) / 2) * (cardSize.x + gap),
                    ((static_cast<float>(l.rows) - 1) / 2 - static_cast<float>(row)) * (cardSize.y + gap)};
      s.cards.push_back(buildCard(engine, ui, page, offers[index], at, cardSize, l));
    }
  }
  if (info.shopTab != 0) s.page->setActive(false);
}

void buildFreePage(engine::Engine& engine, ShopCanvas& ui, GameObject& shelf, const Layout& l) {
  GameObject& page = engine::ui::addElement(shelf, ElementDef::fill("FreePage")).gameObject();
  ui.pages[3] = &page;
  // Coin and gem art, a heading, a hint and the rewarded-video buttons, top down; a short shelf (a large text
  // size) leaves the art out and shows the buttons smaller, so that they stay whole on the shelf.
  constexpr float kArt = 90, kWithArt = 350;
  const float room = l.shelfSize.y + l.viewTop - 12;
  const bool art = room >= kWithArt;
  const float top = l.viewTop + (art ? 0 : kArt);
  auto& coin = engine::ui::addImage(page, ElementDef::at("CoinArt", {-46, top - 52}, {72, 72}, {0.5f, 1}), kWhite,
                                    assets::librarySprite(engine, "coin"));
  coin.raycastTarget = false;
  auto& gem = engine::ui::addImage(page, ElementDef::at("GemArt", {46, top - 52}, {68, 68}, {0.5f, 1}), kWhite,
                                   assets::librarySprite(engine, "gem"));
  gem.raycastTarget = false;
  coin.gameObject().setActive(art);
  gem.gameObject().setActive(art);
  label(page, ElementDef::at("Heading", {0, top - 118}, {l.view.x, 40}, {0.5f, 1}), "Free coins and money", 28, kWhite,
        true);
  label(page, ElementDef::at("Hint", {0, top - 160}, {l.view.x - 40, 50}, {0.5f, 1}),
        "Watch a short video to earn 100 coins or 10 money.", 19, kSoft);
  // The rewarded-video buttons go here: a row 360 wide and 120 high, with a caption above it and a line for a
  // failed ad below it.
  const float spotHeight = std::min(170.0f, room - (190 - (art ? 0 : kArt)));
  ui.watchAdSpot = &engine::ui::addElement(page, ElementDef::at("WatchAdSpot", {0, top - 190 - spotHeight / 2},
                                                                {l.view.x - 40, spotHeight}, {0.5f, 1}))
                        .gameObject();
  const float fit = std::min({1.0f, (l.view.x - 8) / 360, spotHeight / 130});
  ui.watchAdSpot->transform().setLocalScale(engine::Vec3(fit, fit, 1.0f));
  page.setActive(false);
}

void buildNotice(ShopCanvas& ui, const Layout& l) {
  GameObject& dim = engine::ui::addImage(*ui.canvas, ElementDef::fill("NotEnough"), kDim).gameObject();
  const Vec2 cardSize = Vec2(std::min(l.portrait ? 420.0f : 440.0f, l.room.x - 24), l.portrait ? 300 : 280);
  GameObject& card =
      engine::ui::addImage(dim, ElementDef::at("Card", {0, 0}, cardSize), kWhite, ui.sprites.shelf).gameObject();
  label(card, ElementDef::at("Title", {0, cardSize.y / 2 - 46}, {cardSize.x, 50}), "Not enough", 36, kGold, true);
  label(card, ElementDef::at("Message", {0, 8}, {cardSize.x - 50, 90}),
        "You need more to buy this. Fly runs to collect coins and money, or get some for free.", 19, kSoft);
  // Two buttons side by side on the card, narrower on a narrow card.
  const Vec2 buttonSize{std::min(160.0f, (cardSize.x - 3 * 20) / 2), 56};
  const float buttonX = buttonSize.x / 2 + 15;
  engine::ui::ButtonLook ok;
  ok.color = Color{0.3f, 0.4f, 0.65f, 1};
  ok.fontSize = 24;
  ui.notEnoughClose =
      &engine::ui::addButton(dim, ElementDef::at("Close", {-buttonX, -cardSize.y / 2 + 46}, buttonSize), "OK", ok);
  engine::ui::ButtonLook more = ok;
  more.color = kMoneyButton;
  ui.notEnoughGetMore = &engine::ui::addButton(
      dim, ElementDef::at("GetMore", {buttonX, -cardSize.y / 2 + 46}, buttonSize), "Get more", more);
  ui.notEnough = &dim;
  dim.setActive(false);
}

}  // namespace

ShopCanvas buildShopCanvas(engine::Engine& engine, bool portrait) {
  ShopCanvas ui;
  ui.sprites = makeShopSprites();
  ui.canvas = &addSizedCanvas(engine, "Canvas");
  const Layout l = layoutFor(portrait, ui.canvas->getComponent<engine::ui::Canvas>()->size());
  ui.stage = l.stage;
  ui.shop = &engine::ui::addElement(*ui.canvas, ElementDef::fill("Shop")).gameObject();
  buildTopBar(engine, ui, l);

  GameObject& shelf = engine::ui::addImage(*ui.shop, ElementDef::at("Shelf", l.shelfAt, l.shelfSize, l.shelfAnchor),
                                           kWhite, ui.sprites.shelf)
                          .gameObject();
  if (portrait) shelf.getComponent<engine::ui::RectTransform>()->setAnchors({0, 0}, {1, 0});
  if (portrait) shelf.getComponent<engine::ui::RectTransform>()->setSizeDelta({0, l.shelfSize.y});
  buildTabs(ui, shelf, l);
  for (ItemKind kind : progress::kItemKinds) {
    buildShelf(engine, ui, shelf, kind, l);
    ui.pages[static_cast<size_t>(progress::kindInfo(kind).shopTab)] = ui.shelf(kind).page;
  }
  buildFreePage(engine, ui, shelf, l);

  // The name of the item tried on, at the foot of the stage.
  const float captionY = -(l.stage.centre.y + l.stage.size.y / 2) * l.room.y + 34;
  const float captionX = (l.stage.centre.x - 0.5f) * l.room.x;
  const float captionWidth = std::min(320.0f, l.stage.size.x * l.room.x);  // no wider than the stage
  ui.captionPanel =
      &engine::ui::addImage(*ui.shop, ElementDef::at("Caption", {captionX, captionY}, {captionWidth, 44}, {0.5f, 1}),
                            kPill, panelSprite(engine))
           .gameObject();
  ui.caption = &label(*ui.captionPanel, ElementDef::fill("CaptionText", 4), "", 22, kWhite, true);
  ui.captionPanel->setActive(false);

  buildNotice(ui, l);
  return ui;
}

}  // namespace scenes
