/*
 * Builds three shops, for calligraphies, legendary souvenirs and amulets, on a common frame of
 * backdrop, host, wares and footer. A tap on a ware calls UIManager, whose selection strings
 * decide which ring is lit; a separate button then buys. Ware and buy taps are ignored outside a
 * station effect. The legendary shop also puts 3D models on shelves in pairs and keeps their state
 * in LegendaryShopManager. Each builder ends by giving its root and buy button to UIManager and
 * its camera to the scene's camera.
 */
#include <fmt/format.h>

#include "Platform/Animation/Animator.h"
#include "Scenes/Match/Panels/Panels.h"
#include "Scenes/Match/Stage/Stage.h"
#include "Scenes/Models/Inks.h"
#include "Scenes/Models/MeshBuilder.h"
#include "Scripts/MyExtensions.h"
#include "Scripts/_Game/CameraNewControlsScript.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/ItemLegendaireScript.h"
#include "Scripts/_Game/LegendaryShopManager.h"
#include "Scripts/_Game/UIManager.h"

namespace {

constexpr float kMiddle = 108;  // of the wares and of their description; the host stands to the left
// Wares are 114 wide, so 6 units remain between neighbours.
constexpr float kPitch = 120;
constexpr float kWaresY = 104;
// The card spans -252 to 468, about as wide as the row of six wares, and -224 to -24 in height,
// below the wares' lower edge at 12. The notice, centred at -246 and 44 high, begins right under
// it.
const Place kDescription = Place::At(kMiddle, -124, 720, 200);

// Filled by position, and every field is a plain string pointer, so two swapped entries would
// still compile.
struct Words {
  const char *root, *canvas, *backdrop, *host, *titleKey, *hintKey;
};

// References to objects that the scene holds; the struct owns nothing. AddShop fills it by
// position, and as all fields have one type, their order there must match this one.
struct Shop {
  SceneObject &root, &camera, &canvas, &wares, &host;
};

// Rings the button of the ware that is selected.
class MarksSelection : public Component {
 public:
  // The pointer to a member names the selection string to watch, so one class serves the
  // calligraphies, the amulets and the legendary items.
  MarksSelection(std::string UIManager::* selection, std::string name)
      : selection_(selection), name_(std::move(name)) {}
  // Compared anew each frame, so no one has to tell the ring about a change. It lights when the
  // string equals the ware's name exactly. Only the Image is switched, so this component goes on
  // running while the ring is dark.
  void LateUpdate() override { Get<Image>()->SetEnabled(*UIManager::uim.*selection_ == name_); }

 private:
  std::string UIManager::* selection_;
  std::string name_;
};

// A resumed match starts with some of the legendary souvenirs sold.
class ClearsSoldItems : public Component {
 public:
  // An item counts as sold when its card is no longer in the game's list, and its object is then
  // hidden. The flag is set both ways, so a card still on the list makes its item available again.
  // The manager must be on the same object. While its item list is empty, nothing happens and
  // GameManager is not touched.
  void OnEnable() override {
    for (const Ref<ItemLegendaireScript>& item : Get<LegendaryShopManager>()->itemLegendaireScript) {
      item->haveBeenBought =
          !MyExtensions::Contains(GameManager::gm->souvenirslegendaires, item->cardAttributed);
      item->Object().SetActive(!item->haveBeenBought);
    }
  }
};

// The flag is read at the tap, not when the button is built, so one button follows the opening and
// closing of the shop. Outside a station effect the tap is dropped, not kept for later.
Ui::Action WhileOpen(Ui::Action action) {
  return [action = std::move(action)] {
    if (CameraNewControlsScript::ccs->isInStationEffect) action();
  };
}

float WareX(size_t index) {
  // 2.5 is the middle of the indexes 0 to 5, so the row is centred for six wares: index 0 gives
  // 108 - 300 = -192 and index 5 gives 408. With another number of wares the row would stand off
  // centre.
  return kMiddle + kPitch * (float(index) - 2.5f);
}

Shop AddShop(MatchScene& scene, int level, const Words& words) {
  SceneObject& root = Stage::AddRoot(scene.root, words.root, level);
  SceneObject& camera = Stage::AddCamera(root, "Camera", words.backdrop);
  SceneObject& host = Stage::AddHost(camera, "Host", words.host, {-384, -300}, 480);
  SceneObject& canvas = Stage::AddBoard(root, words.canvas, Stage::At(0, 0, 8), {960, 720});
  SceneObject& wares = Ui::AddGroup(canvas, "Panneau_Image");

  SceneObject& notice = Ui::EaseIn(
      Ui::AddPlate(canvas, "Notice", Place::At(kMiddle, -246, 560, 44), Palette::Tint(Palette::kGold, 0.4f)));
  Ui::AddLabel(notice, "Text", Place::Fill(12, 2, 12, 2), "");

  // The title, hint and leaving button go on a screen canvas, apart from the board that stands in
  // the scene.
  SceneObject& footer = Ui::AddScreenCanvas(root, "Footer", Stage::kCanvasOrder);
  Ui::AddBanner(footer, "Title", Place::Top(0, 12, 480, 64), words.titleKey, Palette::kPlum);
  Stage::AddHint(footer, words.hintKey);
  // Not wrapped in WhileOpen, unlike the wares and the buy button.
  Stage::AddLeaveButton(footer, "TextKeys.Purchase.Leave",
                        [] { CameraNewControlsScript::ccs->QuitPurchaseScene(); });
  return {root, camera, canvas, wares, host};
}

// Makes the tap area, ring and price tag, but no picture: calligraphies and amulets get theirs
// from AddFace, and legendary items show a model. `name` must be the value that `selection` takes
// for this ware, or its ring never lights.
SceneObject& AddWare(SceneObject& wares, size_t index, const std::string& name, int price,
                     std::string UIManager::* selection, Ui::Action select) {
  SceneObject& button = Ui::AddGroup(wares, name + " - Button", Place::At(WareX(index), kWaresY, 114, 184));
  Ui::MakeButton(button, WhileOpen(std::move(select)));
  // The ring reaches 5 units past the ware, which leaves 1 unit before the next ware at this
  // pitch.
  Image& ring = Ui::AddImage(button, "Selected", Place::Fill(-5), "ui/focus", Palette::kVermilion);
  ring.border = 14;
  ring.Object().Add<MarksSelection>(selection, name);
  Ui::AddWell(button, "Tag", Place::Bottom(0, 6, 88, 36), Palette::kPaper);
  // The price is part of the picture's name, so a price of 2 needs a picture "prices/2".
  Ui::AddIcon(button, "Price", Place::Bottom(0, 6, 72, 36), fmt::format("prices/{}", price));
  return button;
}

void AddOwnerMark(SceneObject& ware, bool withPortrait) {
  SceneObject& mark = Ui::AddWell(ware, "Owner_Fond", Place::Fill(), WithAlpha(Palette::kInk, 0.55f));
  if (withPortrait) Ui::AddIcon(mark, "Owner_Portrait", Place::At(0, 24, 88, 88), "");
  // Without a face the mark takes the picture's place and leaves the name readable.
  const float y = withPortrait ? -44 : 24;
  Ui::Outlined(Ui::AddHeading(mark, "Text", Place::At(0, y, 106, 40), "TextKeys.Purchase.SoldMark"));
}

void AddFace(SceneObject& ware, const std::string& name, const CardClass& card) {
  // AddWare has already added the ring, the tag and the price, so the plate is moved to the front
  // of the children to lie beneath them. Call this after AddWare and before AddOwnerMark, whose
  // veil has to cover the picture.
  Ui::AddPlate(ware, "Plate", Place::Fill()).SetSiblingIndex(0);
  Ui::AddIcon(ware, "Picture", Place::Top(0, 8, 104, 104), card.iconCollection.id);
  Ui::AddHeading(ware, "Name_Text", Place::Top(0, 112, 106, 28), name).wraps = false;
  ware.Find<Text>("Name_Text")->size = 18;
}

SceneObject& AddBuyButton(SceneObject& card, Ui::Action buy) {
  // The button takes 28 + 176 = 204 units from the right edge. The texts beside it keep a right
  // margin of 216, so widening the button means widening that margin.
  Button& button = Ui::AddPrimaryButton(card, "Buy_Button", Place::Right(28, 0, 176, 64),
                                        "TextKeys.Purchase.Buy", WhileOpen(std::move(buy)));
  button.sound = {"fx/purchase"};
  return Ui::EaseIn(button.Object());
}

// Used by the amulets and the legendary souvenirs. The calligraphies build their own card, because
// a sheet with the symbol takes its left part.
SceneObject& AddDescription(const Shop& shop) {
  SceneObject& card = Ui::AddCard(shop.wares, "Description_Fond", kDescription);
  Ui::AddTitle(card, "Description_Title", Place::TopLeft(32, 20, 472, 48), "", Align::Left);
  Text& text = Ui::AddLabel(card, "Description_Text", Place::Fill(32, 68, 216, 24), "", Align::Left);
  text.size = 22;
  text.verticalAlign = VerticalAlign::Top;
  Stage::Speak(shop.host, text);
  return card;
}

void AddCalligraphyScene(MatchScene& scene) {
  UIManager& ui = scene.ui;
  const Shop shop = AddShop(scene, Panels::kCalligraphy,
                            {"SceneCalligraphy", "CanvasSceneCalligraphy", "backdrops/calligraphy", "kuge",
                             "TextKeys.Collection.Calligraphies", "TextKeys.Purchase.CalligraphyHint"});
  for (size_t index = 0; const Ref<CardClass>& card : scene.game.calligraphies) {
    // The name is local to one pass of the loop, so the tap handler below keeps its own copy. The
    // price is 1 for each calligraphy, not read from the card.
    const std::string name = NameOf(card->callygraphy);
    SceneObject& ware = AddWare(shop.wares, index++, name, 1, &UIManager::selectedCalligraphy,
                                [&ui, name] { ui.SelectCalligraphy(name); });
    AddFace(ware, name, *card);
    AddOwnerMark(ware, true);
  }
  SceneObject& dialogue = Ui::AddCard(shop.canvas, "Dialogue_Fond", kDescription);
  Text& text = Ui::AddLabel(dialogue, "Dialogue_Text", Place::Fill(184, 24, 216, 24), "");
  text.size = 22;
  Stage::Speak(shop.host, text);
  // The sheet fills the left margin of the dialogue: centred at 108 - 260 = -152, it spans -228 to
  // -76, and the text starts at -252 + 184 = -68. At depth 7.9, before the board at 8, and with
  // sort order 1, it is drawn over the card.
  SceneObject& sheet = Stage::AddBoard(shop.root.AddChild("Calligraphie"), "CanvasCalligraphy",
                                       Stage::At(kMiddle - 260, -122, 7.9f), {152, 152});
  sheet.Get<Canvas>()->sortOrder = 1;
  Ui::AddIcon(sheet, "Calligraphy_Symbols", Place::Fill(), "");

  // The purchase comes before the leaving, and one tap does both, so a visit ends with the first
  // purchase.
  ui.buyCalligraphyButton = AddBuyButton(dialogue, [&ui] {
    ui.BuyCalligraphy();
    CameraNewControlsScript::ccs->QuitPurchaseScene();  // or an empty purse would carry off all six
  });
  ui.sceneCalligraphy = shop.root;
  scene.camera->cameraCalligraphy = shop.camera;
}

void AddAmuletScene(MatchScene& scene) {
  UIManager& ui = scene.ui;
  const Shop shop = AddShop(scene, Panels::kAmuletShop,
                            {"SceneAmulets", "CanvasSceneAmulets", "backdrops/amulets", "priestess",
                             "TextKeys.Collection.Amulets", "TextKeys.Purchase.AmuletHint"});
  for (size_t index = 0; const Ref<CardClass>& card : scene.game.amulets) {
    const std::string name = card->nom;
    SceneObject& ware = AddWare(shop.wares, index++, name, card->cout, &UIManager::selectedAmulets,
                                [&ui, name] { ui.SelectAmuletItem(name); });
    AddFace(ware, name, *card);
    AddOwnerMark(ware, false);
  }
  // Unlike the calligraphies' button, this one does not leave the scene by itself.
  ui.buyAmuletButton = AddBuyButton(AddDescription(shop), [&ui] { ui.BuyAmuletItem(); });
  ui.sceneAmulet = shop.root;
  scene.camera->cameraAmulets = shop.camera;
}

// The name sign that two treasures share stands under the one that is chosen, whole on the screen.
class SignsChosenItem : public Component {
 public:
  explicit SignsChosenItem(Vec3 home) : home_(home) {}
  void Add(ItemLegendaireScript& item, float x) { items_.emplace_back(item, x); }
  // Each frame starts again from the home position, so the sign returns there when neither item is
  // selected. If both were, the later one added would win. Stage::At turns the item's x into the
  // scene's measure at the sign's own depth.
  void LateUpdate() override {
    Vec3 home = home_;
    for (const auto& [item, x] : items_) {
      if (item && item->isSelected) home.x = Stage::At(x, 0, home.z).x;
    }
    Stage::PlaceOnScreen(*Get<Canvas>(), home);
  }

 private:
  Vec3 home_;
  std::vector<std::pair<Ref<ItemLegendaireScript>, float>> items_;
};

// The shelf must come from AddShelf: its Animator, sign and name plate are looked up here by type
// and path.
ItemLegendaireScript& AddLegendaryItem(SceneObject& shelf, size_t index, CardClass& card) {
  SceneObject& object = Stage::AddTilted(shelf, card.nom, Stage::At(WareX(index), 66, Stage::kTableDepth));
  SceneObject& model = object.AddChild("Model");
  model.SetLocalScale(0.72f);
  card.modele.build(model);

  auto& item = object.Add<ItemLegendaireScript>();
  item.cardAttributed = card;
  // Tells the two items of a shelf apart: indexes 0, 2 and 4 give 1, and indexes 1, 3 and 5 give
  // 2.
  item.idAnim = int(index % 2) + 1;
  item.animController = shelf.Get<Animator>();
  item.panneauName = shelf.Find("Panneauprix/Souvenir_Canvas/Souvenir_Name");
  shelf.Find<SignsChosenItem>("Panneauprix/Souvenir_Canvas")->Add(item, WareX(index));
  // While "ItemValue" equals the item's number, the model rises to 0.14 and sways up to 25 degrees
  // either way; otherwise it sinks back and faces front at once. The height changes by at most
  // 0.02 a call, so the rise takes about seven calls and its speed depends on how often the loop
  // runs.
  item.animController->Loop(4, [&item, &model](float t) {
    const bool isShown = item.animController->GetInteger("ItemValue") == item.idAnim;
    model.SetLocalPosition(MoveTowards(model.LocalPosition(), {0, isShown ? 0.14f : 0, 0}, 0.02f));
    model.SetLocalRotation(Euler(0, isShown ? 25 * std::sin(glm::radians(360 * t)) : 0, 0));
  });
  return item;
}

// A lacquered stand for two, under the sign that they share.
SceneObject& AddShelf(SceneObject& camera, size_t first) {
  // The middle between the two wares: for `first` = 2, 48 + 60 = 108. The same index gives the
  // name, 2 / 2 + 1 = "Shelf2".
  const float x = WareX(first) + kPitch / 2;
  SceneObject& shelf = camera.AddChild(fmt::format("Shelf{}", first / 2 + 1));
  // Must be there before AddLegendaryItem, which fetches it for both items; sharing it makes one
  // "ItemValue" decide between them.
  shelf.Add<Animator>();
  AddModel(Stage::AddTilted(shelf, "Stand", Stage::At(x, 66, Stage::kTableDepth)), "Mesh",
           DrawnMesh("legendary/stand", [](MeshBuilder m) {
             // The top board ends at -0.05 + 0.05 = 0, the origin. The gilded one below ends at
             // -0.05, where the top one begins, and the legs reach -1 + 0.88 = -0.12, slightly
             // into it.
             m.Up(-0.05f).Ink(Palette::kVermilion).Box(1.84f, 0.05f, 0.8f);
             m.Up(-0.13f).Ink(Palette::kGold).Box(1.94f, 0.08f, 0.9f);
             for (const MeshBuilder& side : m.BothSides())
               side.At(0.8f, -1, 0).Ink(Palette::kTimber).Box(0.14f, 0.88f, 0.7f);
           }));
  // It hangs over the foot of the chosen ware's ring, clear of the description below.
  SceneObject& sign =
      Stage::AddBoard(shelf.AddChild("Panneauprix"), "Souvenir_Canvas", Stage::At(x, -4, 8), {224, 32});
  sign.Get<Canvas>()->sortOrder = 1;
  sign.Add<SignsChosenItem>(sign.LocalPosition());
  SceneObject& plate = Ui::AddPlate(sign, "Souvenir_Name", Place::Fill());
  Ui::AddHeading(plate, "Name_Text", Place::Fill(8, 0, 8, 0), "").size = 22;
  // The plate starts hidden; both items of the shelf keep it as `panneauName`.
  Ui::EaseIn(plate).SetActive(false);
  return shelf;
}

// A gilded folding screen, a leaf to a treasure, sets them off from the room.
void AddFoldingScreen(SceneObject& camera) {
  constexpr float kDepth = Stage::kTableDepth + 1;
  const MeshPtr mesh = DrawnMesh("legendary/screen", [](MeshBuilder m) {
    using namespace Palette;
    for (size_t index = 0; index < 6; ++index) {
      // Scaling by the unit at this depth lets the leaves be measured like the wares, so WareX
      // puts each one behind its treasure although the screen stands farther back. The frames are
      // 6 wider than the pitch and overlap, which leaves no gaps.
      const MeshBuilder leaf = m.Scaled(Stage::Unit(kDepth)).At(WareX(index), -40, 0);
      leaf.Ink(kTimber).Box(kPitch + 6, 256, 4);
      leaf.At(0, 6, -4).Ink(kGold, Tint(kGlow, index % 2 ? 0.2f : 0.5f)).Panel(kPitch - 6, 244);
    }
  });
  MeshRenderer& screen = AddModel(camera, "FoldingScreen", mesh, {0, 0, kDepth});
  screen.lit = screen.castsShadow = false;
}

void StockShelves(const Shop& shop, LegendaryShopManager& manager, UIManager& ui, const Cards& cards) {
  for (size_t index = 0; index < cards.size(); ++index) {
    // An even index opens a shelf and the next odd one joins it, so six cards make three shelves.
    if (index % 2 == 0) manager.legendaryObjects.push_back(AddShelf(shop.camera, index));
    ItemLegendaireScript& item = AddLegendaryItem(*manager.legendaryObjects.back(), index, *cards[index]);
    if (index % 2 == 1) {
      // The list's last entry is the shelf's first item only until this item is pushed below, so
      // the twins must be linked before that. With an odd number of cards, the last item would
      // have no twin.
      item.objetJumeau = manager.itemLegendaireScript.back()->Object();
      manager.itemLegendaireScript.back()->objetJumeau = item.Object();
    }
    manager.itemLegendaireScript.push_back(item);

    // UIManager is told the name first, whether or not the item is sold. An unsold item then
    // handles its own selection; a sold one instead brings all items to rest and clears the
    // selection among them.
    const auto tap = [&ui, &item, &manager] {
      ui.SelectLegendaryItem(item.cardAttributed->nom);
      if (!item.haveBeenBought) return item.SelectItem();
      manager.AllObjectsStayStatic();
      manager.UnselectAllItems();
    };
    AddOwnerMark(AddWare(shop.wares, index, cards[index]->nom, cards[index]->cout,
                         &UIManager::selectedLegendaryItem, tap),
                 true);
  }
}

void AddLegendaryShop(MatchScene& scene) {
  UIManager& ui = scene.ui;
  const Shop shop = AddShop(scene, Panels::kLegendaryShop,
                            {"SceneLegendaryShop", "CanvasSceneLegendaryShop", "backdrops/legendary",
                             "merchant", "TextKeys.Collection.Legendary", "TextKeys.Purchase.LegendaryHint"});
  // Added before ClearsSoldItems, which fetches it from the same object. StockShelves fills its
  // lists afterwards.
  auto& manager = shop.root.Add<LegendaryShopManager>();
  shop.root.Add<ClearsSoldItems>();
  AddFoldingScreen(shop.camera);
  StockShelves(shop, manager, ui, scene.game.souvenirslegendaires);

  // Calls SelectItem again on the item already selected, the same call that a tap on its ware
  // makes, so that method has to tell the two cases apart. It stops at the first match and does
  // nothing when no unsold item is selected.
  SceneObject& buy = AddBuyButton(AddDescription(shop), [&manager] {
    for (const Ref<ItemLegendaireScript>& item : manager.itemLegendaireScript) {
      if (item->isSelected && !item->haveBeenBought) return item->SelectItem();
    }
  });
  // The three pictures lie on one spot above the button, named "Cost1" to "Cost3", so one can be
  // shown at a time. A price above 3 would have no picture here.
  for (int price = 1; price <= 3; ++price) {
    Ui::AddIcon(buy, fmt::format("Cost{}", price), Place::Top(0, -44, 88, 44),
                fmt::format("prices/{}", price));
  }
  manager.soldOutPanel = Ui::AddBanner(shop.canvas, "SoldOut_Panel", Place::At(kMiddle, 4, 480, 56),
                                       "TextKeys.Purchase.SoldOut", Palette::kVermilion);
  manager.soldOutPanel->SetActive(false);
  ui.buyLegendaryItemButton = buy;
  ui.sceneLegendaryShop = shop.root;
  scene.camera->cameraLegendaryShop = shop.camera;
}

}  // namespace

void BuildPurchaseScenes(MatchScene& scene) {
  AddCalligraphyScene(scene);
  AddLegendaryShop(scene);
  AddAmuletScene(scene);
}
