/*
 * Turns the records of MatchContent into the card and traveller objects that a match plays with.
 * BuildCards makes one object per record, lists it in allcards and puts it in exactly one pile;
 * BuildTravellers does the like for the roster and sets the neutral traveller apart. Picture paths
 * are derived from names in the records, so a renamed record needs its picture renamed too. The
 * game object must exist first, because it is the parent of both boxes.
 */
#include <fmt/format.h>

#include "Scenes/Match/Content/MatchContent.h"
#include "Scenes/Match/MatchScene.h"
#include "Scenes/Models/Models.h"
#include "Scripts/_Game/GameManager.h"

namespace {

using Category = CardClass::Categories;

// Only the name is put in lower case, not the folder: "portraits" and "Neutre" give
// "portraits/neutre". The cast is needed because std::tolower is undefined for negative char
// values.
Picture PictureOf(std::string_view folder, std::string name) {
  for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
  return {fmt::format("{}/{}", folder, name)};
}

const char* PictureFolderOf(const CardRecord& record) {
  // Must come before the category is looked at: calligraphies carry the category Rencontre and
  // would otherwise get their pictures from "encounters".
  if (record.calligraphy != CardClass::Calligraphy::Default) return "calligraphies";
  static const std::map<Category, const char*> kFolders{
      {Category::Panorama, "stations"},    {Category::SourceChaude, "springs"},
      {Category::Rencontre, "encounters"}, {Category::Relais, "meals"},
      {Category::Echoppe, "souvenirs"},    {Category::Accomplissements, "achievements"},
      {Category::Temple, "amulets"}};
  // Throws for a category that is not in the map, so a new category needs a folder here.
  return kFolders.at(record.category);
}

// Sets the general pictures first and then replaces some of them for certain cards, so the order
// of the steps matters. A record without art, such as an encounter, is pictured by its name.
void Illustrate(CardClass& card, const CardRecord& record) {
  card.sprite = card.iconCollection =
      PictureOf(PictureFolderOf(record), record.art.empty() ? record.name : record.art);
  card.iconprix = PictureOf("prices", std::to_string(record.price));
  card.familleSprite = card.sprite;
  if (record.category == Category::Echoppe) {
    // Legendary souvenirs share one picture, whatever family their record gives.
    card.familleSprite = PictureOf("families", record.isLegendary ? "legendary" : NameOf(record.family));
    card.modele = Models::Item(record.art);
  }
  if (record.encounter != CardClass::Rencontres::Default)
    card.rencontreGain = PictureOf("gains", record.name);
  // This encounter shows the landscape it belongs to, so Mer gives "stations/mer".
  if (record.encounter == CardClass::Rencontres::Annaibito)
    card.familleSprite = PictureOf("stations", NameOf(record.landscape));
}

// Copies the record field by field; a new field in CardRecord reaches the match only if it is
// copied here too. The id in the object's name is unique, as MatchContent rejects an id used
// twice.
CardClass& AddCard(SceneObject& box, const CardRecord& record) {
  CardClass& card = box.AddChild(fmt::format("Card_{}", record.id)).Add<CardClass>();
  card.id = record.id;
  card.categorie = record.category;
  card.nom = record.name;
  card.description = record.text;
  card.cout = record.price;
  card.valeurVictoire = record.points;
  card.isLegendary = record.isLegendary;
  card.echoppeFamille = record.family;
  card.rencontreNom = record.encounter;
  card.panorama = record.landscape;
  card.accomplissement = record.achievement;
  card.callygraphy = record.calligraphy;
  card.amulet = record.amulet;
  Illustrate(card, record);
  return card;
}

// The order of the tests decides. Cards with a draw pile leave first; legendary ones are tested
// before the category, because they share Echoppe with ordinary souvenirs. What matches nothing
// else lands among the calligraphies, so a new sort of card needs its own test above that line.
Cards& PileOf(GameManager& game, const CardClass& card) {
  if (Cards* drawPile = game.DrawPileOf(card)) return *drawPile;
  if (card.isLegendary) return game.souvenirslegendaires;
  if (card.categorie == Category::Panorama) return game.panorama;
  if (card.categorie == Category::Accomplissements) return game.accomplissements;
  return card.categorie == Category::Temple ? game.amulets : game.calligraphies;
}

CharacterClass& AddTraveller(SceneObject& box, const TravellerRecord& record) {
  // This one name gives the object, the portrait, the picture, the power's icon and the model.
  const std::string name = NameOf(record.name);
  CharacterClass& traveller = box.AddChild(name).Add<CharacterClass>();
  traveller.nom = record.name;
  traveller.pieces = record.coins;
  traveller.image = PictureOf("travellers", name);
  traveller.portrait = traveller.collectionportrait = PictureOf("portraits", name);
  traveller.modele = Models::Traveller(name);
  traveller.pouvoirDescription = record.powerKey;
  traveller.pouvoirSummary = record.summaryKey;
  traveller.pouvoirIcon = PictureOf("powers", name);
  return traveller;
}

}  // namespace

void BuildCards(MatchScene& scene) {
  SceneObject& box = scene.game.Object().AddChild("Cards");
  for (const CardRecord& record : Service<MatchContent>().cards) {
    CardClass& card = AddCard(box, record);
    scene.game.allcards.push_back(card);
    // PileOf reads the card and not the record, so AddCard must have filled it in by now.
    PileOf(scene.game, card).push_back(card);
  }
  scene.game.gamingRoomDice = Service<MatchContent>().dieFaces;
}

void BuildTravellers(MatchScene& scene) {
  SceneObject& box = scene.game.Object().AddChild("Roster");
  for (const TravellerRecord& record : Service<MatchContent>().travellers) {
    CharacterClass& traveller = AddTraveller(box, record);
    // The neutral traveller stays out of allvoyageurs, so code that offers or draws travellers
    // from that list cannot hand it to a player. The others keep the order in which MatchContent
    // sorted them.
    if (record.name == CharacterClass::CharacterName::Neutre) {
      scene.game.voyageurneutre = traveller;
    } else {
      scene.game.allvoyageurs.push_back(traveller);
    }
  }
}
