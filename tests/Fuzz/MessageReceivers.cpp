/*
 * Turns fuzzer bytes into network messages and plays them into a running match, aborting when the
 * game has logged an error. Speech draws the values, Target holds the game with a room of puppets,
 * and the entry point keeps one Target alive over many inputs. A failure can therefore depend on
 * inputs heard earlier in the same match.
 */
#include <fuzzer/FuzzedDataProvider.h>

#include "Check/Online/PuppetRoom.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

// A peer says whatever the input says, with arguments of the right types, to a game at any stage of a match,
// as its master or as a guest. Loading the scene is slow, so one match takes many inputs.
namespace {

constexpr int kInputsAMatch = 60;

// When the bytes run out, Below returns 0, so a message begun on the last byte is still filled to
// its end.
class Speech {
 public:
  Speech(const std::uint8_t* data, std::size_t size) : input_(data, size) {}

  bool IsOver() { return input_.remaining_bytes() == 0; }
  // The count must be at least 1, since an empty range makes the provider abort.
  int Below(std::size_t count) { return input_.ConsumeIntegralInRange(0, int(count) - 1); }

  void Fill(bool& value) { value = input_.ConsumeBool(); }
  void Fill(float& value) { value = Below(4) ? float(Below(5)) / 4 : input_.ConsumeFloatingPoint<float>(); }

  void Fill(int& value) {
    // Five kinds in eight give 0 to 5, one gives 0 to 55, one a real card id and one any int, so
    // most values are small.
    const int kind = Below(8);
    value = kind < 5    ? Below(6)
            : kind == 5 ? Below(56)
            : kind == 6 ? AnyCard().id
                        : input_.ConsumeIntegral<int>();
  }

  void Fill(std::string& value) {
    const CardClass& card = AnyCard();
    const Travellers& travellers = GameManager::gm->allvoyageurs;
    const std::string words[]{travellers[Below(travellers.size())]->Name(), NameOf(card.categorie), card.nom,
                              NameOf(card.rencontreNom), ""};
    value = words[Below(std::size(words))];
  }

  template <class T>
  void Fill(std::vector<T>& list) {
    list.resize(Below(8));
    for (T& item : list) Fill(item);
  }

 private:
  const CardClass& AnyCard() { return *GameManager::gm->allcards[Below(GameManager::gm->allcards.size())]; }

  FuzzedDataProvider input_;
};

class Target {
 public:
  // Parity picks guest or host, and setting / 2 % 3 the stage. Setting 5 hosts at stage 2, and
  // setting 6 is a guest at stage 0 again.
  explicit Target(int setting) {
    const int stage = setting / 2 % 3;
    if (setting % 2 == 0) {
      room_.Join();
      if (stage > 0) room_.BeDealtIn(stage);
    } else {
      room_.Host(2, 1);
      stage == 0 ? room_.Fill() : room_.Deal();
      if (stage == 2) room_.ChooseAndBegin();
    }
    // Taken after the room is set up, because both managers must exist by now.
    blanks_ = GameManager::gm->BlankMessages();
    std::ranges::copy(PlayerManager::pmscript->BlankMessages(), std::back_inserter(blanks_));
  }

  bool IsSpent() { return ++inputs_ > kInputsAMatch || !GameManager::gm || !Service<RoomClient>().InRoom(); }

  void Hear(Speech& speech) {
    // A message may end the match, so the manager is checked again before each one.
    for (int said = 0; said < 40 && !speech.IsOver() && GameManager::gm; ++said) {
      Message message = blanks_[speech.Below(blanks_.size())];
      for (Argument& argument : message.arguments)
        std::visit([&](auto& value) { speech.Fill(value); }, argument);
      message.target = speech.Below(2) ? To::Master : To::Others;
      message.recipient = speech.Below(2) * GameManager::gm->yourPlayerIdOnNetwork;
      // The turn is the game's present one, not drawn from the input.
      message.turn = PlayerManager::pmscript->turn.Number();
      room_.puppets.front().client.Resend(std::move(message));
      if (speech.Below(8) == 0) game_.Step();
    }
    game_.Run(0.1f);
    // The match lives on, so the logs are emptied lest they grow with each input.
    game_.log.clear();
    room_.puppets.front().heard.clear();
    if (game_.errors.empty()) return;
    fmt::print(stderr, "{}\n", game_.errors.front());
    std::abort();
  }

 private:
  Sandbox game_;
  PuppetRoom room_{game_};
  std::vector<Message> blanks_;
  int inputs_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Never destroyed: at exit its thread's world may be gone already.
  static auto* target = new std::optional<Target>;
  static int matches = 0;
  // emplace destroys the old Target before it builds the next, so two games never run side by
  // side.
  if (!*target || (*target)->IsSpent()) target->emplace(matches++);
  Speech speech(data, size);
  (*target)->Hear(speech);
  return 0;
}
