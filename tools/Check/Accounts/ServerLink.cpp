#include "Check/Accounts/ServerLink.h"

#include <nlohmann/json.hpp>
#include <thread>

#include "Backend/Net/CurlHttp.h"
#include "Backend/Net/CurlMail.h"
#include "Backend/Net/EnetTransport.h"
#include "Platform/Core/Crypto.h"
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Storage/Settings.h"

using namespace std::chrono_literals;

namespace {

constexpr NetTiming kPatient{.framePatience = 100ms};

// Keeps the game's clock from outrunning the room service, and the strangers' connections alive.
class RoomPace : public WorldService {
 public:
  void BeginFrame() override {
    const RoomClient& own = Service<RoomClient>();
    const bool expectsAnswer = own.IsConnecting() || (own.IsConnected() && !own.InLobby() && !own.InRoom());
    if (own.IsConnected() || expectsAnswer || !strangers.empty())
      std::this_thread::sleep_for(expectsAnswer ? 10ms : 2ms);
    for (const auto& stranger : strangers) {
      stranger->BeginFrame();
      stranger->EndFrame();
    }
  }

  std::vector<std::shared_ptr<RoomClient>> strangers;
};

std::unique_ptr<RoomClient> MakeRoomClient() {
  return std::make_unique<RoomClient>(MakeEnetClient(Service<Settings>().Text("rooms.address")));
}

}  // namespace

void UseAccountsOf(const LocalServer& server) {
  Service<Settings>().Override(server.SettingsFile());
  Provide(MakeCurlHttp(kPatient));
  Provide(MakeCurlMail(kPatient));
}

void UseAllOf(const LocalServer& server) {
  UseAccountsOf(server);
  Provide(MakeRoomClient());
  Service<RoomPace>();
}

Stranger::Stranger(Sandbox& game, std::string name, int avatar, const std::string& country)
    : game_(game), name_(std::move(name)) {
  const std::string salt = Crypto::ToBase64(Crypto::RandomBytes(64));
  const std::string created = Ask("api/profil/", {{"name", Crypto::ToBase64(name_)},
                                                  {"email", Crypto::ToHex(name_) + "@example.org"},
                                                  {"country", country},
                                                  {"avatar", std::to_string(avatar)},
                                                  {"salt", salt},
                                                  {"hash", AccountProtocol::PasswordHash(name_, salt)}});
  const std::string token = nlohmann::json::parse(created).at("token");
  Ask("api/game/" + token, {{"name", AccountProtocol::kGame}, {"login", ""}, {"score", "0"}});
}

// The server takes at most one match's points, 1000, a report.
void Stranger::ScoreInTheWorld(int total) {
  constexpr int kMostAReport = 1000;
  for (int reported = std::min(total, kMostAReport);; reported = std::min(total, reported + kMostAReport)) {
    Ask("world/score/", {{"board", Service<Settings>().Text("gameServices.worldLeaderboardId")},
                         {"key", Crypto::ToHex(Crypto::Sha256(name_))},
                         {"name", name_},
                         {"score", std::to_string(reported)}});
    if (reported == total) return;
  }
}

void Stranger::Connect() {
  rooms_ = Service<RoomPace>().strangers.emplace_back(MakeRoomClient());
  rooms_->SetPlayerName(name_);
  rooms_->Connect(Protocol::kGameVersion);
  Await([this] { return rooms_->IsConnected(); });
}

void Stranger::OpenRoom(int places) {
  Connect();
  rooms_->CreateRoom("", {.maxPlayers = places});
  Await([this] { return rooms_->InRoom(); });
}

std::string Stranger::Ask(const std::string& resource, HttpFields form) {
  form.emplace_back("apikey", Service<Settings>().Text("accounts.apiKey"));
  const HttpCall call =
      AccountProtocol::Send(HttpRequest::PostForm(AccountProtocol::BaseAddress() + resource, form));
  Await([&] { return call.IsDone(); });
  if (!call.Reply().Succeeded()) throw std::runtime_error(name_ + " was refused: " + call.Reply().error);
  return call.Reply().body;
}

void Stranger::Await(const std::function<bool()>& condition) {
  if (!game_.RunUntil(condition)) throw std::runtime_error(name_ + " got no answer from the server");
}
