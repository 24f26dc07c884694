#include <cstdlib>

#include "Platform/Core/Log.h"
#include "Platform/Storage/TagStore.h"
#include "Scripts/_SaveState/SavedGame.h"

namespace {

TagStore SoundSave() {
  SavedGame game;
  for (int id = 1; id <= 3; ++id) game.players.push_back({.id = id, .ordreRelais = id, .collection = {{id}}});
  game.players.back().computer = SavedGame::Computer{};
  game.piles.fill(std::vector{4, 5, 6});
  TagStore store;
  game.Write(store);
  return store;
}

// Whatever is accepted must survive being saved again.
void Check(const std::optional<TagStore>& store) {
  const std::optional<SavedGame> game = store ? SavedGame::Read(*store) : std::nullopt;
  if (!game) return;
  TagStore again;
  game->Write(again);
  const std::optional<TagStore> decoded = TagStore::Decode(again.Encode());
  if (!decoded || !SavedGame::Read(*decoded)) std::abort();
}

}  // namespace

// The input is a whole file. To get past the checksum it is also tried as edits to a sound save: each line
// is two bytes of position, then the text to write there.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Log::Capture quiet([](Log::Level, std::string_view) {});
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Check(TagStore::Decode(input));
  Check(TagStore::FromJson(input));

  static const std::string sound = SoundSave().Encode();
  std::string edited = sound.substr(sound.find('\n') + 1);
  while (input.size() > 2) {
    const size_t at = (size_t(std::uint8_t(input[0])) << 8 | std::uint8_t(input[1])) % edited.size();
    const std::string_view text = input.substr(2, input.find('\n', 2) - 2);
    edited.replace(at, text.size(), text);
    input.remove_prefix(std::min(input.size(), text.size() + 3));
  }
  Check(TagStore::FromJson(edited));
  return 0;
}
