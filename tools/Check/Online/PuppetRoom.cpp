/*
 * Drives one real game and its scripted peers on a single thread, over a network in memory. The
 * constructor wraps the game's stepper, so that a frame of the game first moves the puppets, the
 * network's clock and the service. A match is reached through Host, Deal and ChooseAndBegin when
 * the game is master, or through Join and BeDealtIn when a puppet is, and each step builds on the
 * state the one before has left.
 */
#include "Check/Online/PuppetRoom.h"

#include <cmath>

#include "Platform/Storage/Prefs.h"
#include "Scenes/Palette.h"
#include "Scripts/_Game/GameManager.h"
#include "Scripts/_Game/PlayerManager.h"

namespace {

constexpr float kOpeningSeconds = 2.5f;

// Passes calls and events through unchanged and copies relayed messages into `heard` on the way,
// so the puppet's RoomClient works as if it held the line itself.
class Eavesdropper : public ClientTransport {
 public:
  Eavesdropper(std::unique_ptr<ClientTransport> line, std::vector<Message>& heard)
      : line_(std::move(line)), heard_(heard) {}

  void Connect() override { line_->Connect(); }
  void Disconnect() override { line_->Disconnect(); }
  void Send(const Packet& packet) override { line_->Send(packet); }

  std::optional<TransportEvent> Poll() override {
    auto event = line_->Poll();
    const auto decoded = event ? Protocol::DecodeEvent(event->packet) : std::nullopt;
    if (const auto* relayed = decoded ? std::get_if<Protocol::Relayed>(&*decoded) : nullptr) {
      heard_.insert(heard_.end(), relayed->messages.begin(), relayed->messages.end());
    }
    return event;
  }

 private:
  std::unique_ptr<ClientTransport> line_;
  std::vector<Message>& heard_;
};

std::uint8_t IdentityOf(std::string_view name) {
  const std::vector<Message> ofPlayers = PlayerManager::pmscript->BlankMessages();
  const auto found = std::ranges::find(ofPlayers, name, &Message::name);
  return (found != ofPlayers.end() ? *found : GameManager::gm->BlankMessages().front()).identity;
}

void ChooseLocally(const std::string& traveller) {
  GameManager& game = *GameManager::gm;
  game.Send("ChoseCharacter", To::All, game.yourPlayerIdOnNetwork, traveller);
}

}  // namespace

// The Eavesdropper keeps a reference to `heard`, which is therefore declared before `client` and
// outlives it.
Puppet::Puppet(std::unique_ptr<ClientTransport> line)
    : client(std::make_unique<Eavesdropper>(std::move(line), heard)) {
  client.Connect(Protocol::kGameVersion);
}

// Needs a loaded match even when `turn` is set, as value_or's argument and IdentityOf both read
// pmscript.
void Puppet::Say(std::string_view name, std::vector<Argument> arguments, To target) {
  client.Resend({.identity = IdentityOf(name),
                 .target = target,
                 .turn = turn.value_or(PlayerManager::pmscript->turn.Number()),
                 .name = std::string(name),
                 .arguments = std::move(arguments)});
}

void Puppet::AnswerReturn(int asker) {
  const GameManager& game = *GameManager::gm;
  const PlayerManager& table = *PlayerManager::pmscript;
  const TurnRecord& record = table.turn;
  std::vector<int> computers;
  for (const auto& pawn : table.players) {
    if (pawn->isIA) computers.push_back(pawn->id);
  }
  const int stage = int(game.OnlineStage());
  const auto answer = [&](std::string_view name, std::vector<Argument> arguments) {
    client.Resend({.identity = IdentityOf(name),
                   .recipient = asker,
                   .turn = record.Number(),
                   .name = std::string(name),
                   .arguments = std::move(arguments)});
  };
  // The fourth value is the number of places at the table beyond the room's: three players in a
  // room for two give 1.
  answer("SendRoomStateToClients",
         {stage, record.Number(), game.isUlvoToTokyo, table.howManyPlayers - client.CurrentRoom().maxPlayers,
          game.voyageursToAvoid, computers});
  answer("SendTurnStateToClients",
         {stage, record.Number(), record.IsOpen() ? record.Mover()->id : 0, int(record.GetPhase()),
          record.IsServed(), game.HasTurnEnded(), table.allPlayersRelais});
}

int Puppet::Count(std::string_view name) const {
  return int(std::ranges::count(heard, name, &Message::name));
}

PuppetRoom::PuppetRoom(Sandbox& game) : game_(game), stepper_(std::move(game.stepper)) {
  Provide(std::make_unique<RoomClient>(network.Client(0)));
  game.stepper = [this] {
    StepOthers();
    stepper_ ? stepper_() : game_.GetWorld().Step(Sandbox::kFrame);
  };
}

void PuppetRoom::StepOthers() {
  for (Puppet& puppet : puppets) puppet.client.BeginFrame();
  network.Advance(Sandbox::kFrame);
  // Null while RestartService has it stopped; the network's time goes on without it.
  if (service_) service_->Update(network.Now());
}

void PuppetRoom::Freeze(double seconds, const std::function<void()>& meanwhile) {
  network.Cut(0);
  for (long left = std::lround(seconds / Sandbox::kFrame); left > 0; --left) StepOthers();
  network.Mend(0);
  network.NoticeLate(0);
  if (meanwhile) meanwhile();
  // Straight to the world, past the stepper: the room has already lived through these seconds in
  // the loop above.
  game_.GetWorld().Step(float(seconds));
  // The puppets run on this thread's clock, and must not take that frame for a stop of their own.
  game_.GetWorld().Step(Sandbox::kFrame);
}

void PuppetRoom::RestartService(double seconds) {
  for (int line = 0; line <= int(puppets.size()); ++line) network.Cut(line);
  service_.reset();
  game_.Run(float(seconds));
  service_ = std::make_unique<RoomService>(network, Protocol::kGameVersion);
  for (int line = 0; line <= int(puppets.size()); ++line) network.Mend(line);
}

// The stepper captures this room and the game's client uses its network, so both are replaced
// before the members go.
PuppetRoom::~PuppetRoom() {
  Provide(std::make_unique<RoomClient>());
  game_.stepper = std::move(stepper_);
}

Puppet& PuppetRoom::AddPuppet() {
  Puppet& puppet = puppets.emplace_back(network.Client(int(puppets.size()) + 1));
  Settle();
  return puppet;
}

void PuppetRoom::LoadMatchScene(bool joining) {
  Service<RoomClient>().Connect(Protocol::kGameVersion);
  Settle();
  Prefs::SetInt("isOnline", 1);
  Prefs::SetInt("isJoining", joining);
  game_.GetWorld().LoadScene("mainLocal");
  Settle();
}

void PuppetRoom::Host(int humans, int computers) {
  Prefs::SetInt("nbJoueurs", humans);
  Prefs::SetInt("nbIA", computers);
  LoadMatchScene(false);
}

void PuppetRoom::Fill() {
  const RoomInfo& room = Service<RoomClient>().CurrentRoom();
  // Counted once, since playerCount may change as the puppets join. A room for four with one
  // player in it gets three.
  for (int free = room.maxPlayers - room.playerCount; free > 0; --free)
    AddPuppet().client.JoinRoom(room.name);
  Settle();
}

void PuppetRoom::Deal() {
  Fill();
  GameManager::gm->StartOnlineGame();
  Settle();
}

void PuppetRoom::ChooseAndBegin() {
  const std::vector<std::string>& offers = GameManager::gm->voyageursToAvoid;
  ChooseLocally(offers.at(0));
  for (Puppet& puppet : puppets) {
    const int id = puppet.client.LocalPlayerId();
    // The offers lie in pairs, one pair to a player: id 2 takes index 2 and id 3 index 4, the
    // first of each pair.
    if (puppet.client.InRoom()) puppet.Say("ChoseCharacter", {id, offers.at(size_t(2 * id - 2))});
  }
  Settle();
  GameManager::gm->ShowGameView();
  Settle();
}

void PuppetRoom::Join() {
  AddPuppet().client.CreateRoom("", {.maxPlayers = 2});
  LoadMatchScene(true);
}

void PuppetRoom::BeDealtIn(int firstMover) {
  using namespace std::string_literals;
  Puppet& master = puppets.front();
  master.Say("SendHowManyAIToClients", {1});
  master.Say("SendCharacterToPlayer", {1, "Brevanco"s, "Ostrane"s});
  master.Say("SendCharacterToPlayer", {2, "Vadrel"s, "Quillon"s});
  master.Say("SendCharacterIAToPlayers", {2, "Falbrin"s});
  master.Say("ChoseCharacter", {1, "Brevanco"s});
  // The offers must have reached the game before it chooses one of them.
  Settle();
  ChooseLocally("Vadrel");
  for (int id = 1; id <= 3; ++id) {
    const Color color = Palette::kPlayers.at(size_t(id));
    // The first mover gets 3 and those after him 2 and 1, going round by id: with firstMover 2,
    // ids 2, 3 and 1 get 3, 2 and 1. Adding 3 keeps the remainder from going negative.
    master.Say("SendPlayerOrder", {id, 3 - (id - firstMover + 3) % 3});
    master.Say("SendPlayerColor", {id, color.r, color.g, color.b});
  }
  master.Say("PlacerPlayersOnline");
  master.Say("ShowMiniMap");
  game_.Run(kOpeningSeconds);
}
