/*
 * Keeps achievements on this device and exchanges scores with the account service. Requests with a
 * callback join one pending list, with or without a network call, and BeginFrame answers those
 * that are done, so no callback runs inside the method that took it. Signing in needs the ids from
 * Activate, loads the stored progress and reads or creates the device key, from which the public
 * player id is derived. New progress gathers in memory until EndFrame writes it.
 */
#include "Platform/Net/GameServices.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Platform/Core/Crypto.h"
#include "Platform/Core/Log.h"
#include "Platform/Net/AccountProtocol.h"
#include "Platform/Scene/World.h"
#include "Platform/Storage/Files.h"
#include "Platform/Storage/ProtectedStore.h"
#include "Platform/Storage/Settings.h"

namespace {

constexpr char kDeviceKey[] = "GameServicesKey";

std::filesystem::path ProgressFile() {
  return World::Current().GetFolders().data / "achievements.json";
}

std::optional<Leaderboard> ReadLeaderboard(const HttpReply& reply) {
  if (!reply.Succeeded()) return std::nullopt;
  // Broken JSON, a missing field and a wrong type all throw the same base exception, so a bad
  // reply gives no board instead of half of one.
  try {
    const auto json = nlohmann::json::parse(reply.body);
    Leaderboard board{.localValue = json.at("own").get<int>()};
    // get_ref throws for anything but an array, where a plain loop would also accept an object or
    // a single value.
    for (const auto& row : json.at("rows").get_ref<const nlohmann::json::array_t&>()) {
      if (std::ssize(board.rows) == AccountProtocol::kBoardRows) break;
      board.rows.push_back({row.at("player"), row.at("name"), row.at("score"), row.at("date")});
    }
    return board;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

}  // namespace

void GameServices::BeginFrame() {
  // The list is taken out first, so requests made by a callback wait for the next frame, and calls
  // still running are put back.
  for (Pending& pending : std::exchange(pending_, {})) {
    if (pending.call && !pending.call->IsDone()) {
      pending_.push_back(std::move(pending));
    } else {
      RunGuarded(nullptr, [&] { pending.done(pending.call ? pending.call->Reply() : HttpReply()); });
    }
  }
}

void GameServices::EndFrame() {
  // Clears the flag while testing it: many reports in a frame cost one write, and a frame without
  // any costs none.
  if (!std::exchange(progressChanged_, false)) return;
  Files::Replace(ProgressFile(), nlohmann::json(progress_).dump(2) + "\n");
}

void GameServices::Activate(std::vector<std::string> achievementIds) {
  achievementIds_ = std::move(achievementIds);
}

void GameServices::Authenticate(std::function<void(bool)> done) {
  // Signing in waits for the deferred call, so Activate may still follow Authenticate within the
  // same frame.
  Later([this, done] {
    if (!IsAuthenticated() && !achievementIds_.empty()) SignIn();
    done(IsAuthenticated());
  });
}

void GameServices::SignIn() {
  ProtectedStore& secrets = Service<ProtectedStore>();
  deviceKey_ = secrets.Read(kDeviceKey).value_or("");
  if (deviceKey_.empty()) {
    // 32 random bytes make 64 hex digits. The key is stored at once, since a different one in the
    // next run would give the player another id.
    deviceKey_ = Crypto::ToHex(Crypto::RandomBytes(32));
    secrets.Write(kDeviceKey, deviceKey_);
  }
  ReadProgress();
}

void GameServices::ReadProgress() {
  const auto text = Files::Read(ProgressFile());
  if (!text) return;
  try {
    nlohmann::json::parse(*text).get_to(progress_);
  } catch (const nlohmann::json::exception&) {
    Log::Warning("The achievements file is damaged; a copy is kept beside it.");
    // The copy is made now because the next EndFrame with new progress replaces the damaged file.
    Files::Replace(ProgressFile().concat(".damaged"), *text);
  }
}

std::string GameServices::PlayerId() const {
  return IsAuthenticated() ? AccountProtocol::PlayerIdOf(deviceKey_) : "";
}

std::vector<Achievement> GameServices::Achievements() const {
  std::vector<Achievement> all;
  if (!IsAuthenticated()) return all;
  for (const std::string& id : achievementIds_) {
    const auto found = progress_.find(id);
    // The file may hold any number, so the value is limited on its way out. An id without progress
    // counts as 0.
    all.push_back({id, found == progress_.end() ? 0 : std::clamp(found->second, 0.0, 100.0)});
  }
  return all;
}

void GameServices::LoadAchievements(std::function<void(const std::vector<Achievement>&)> done) {
  Later([this, done] { done(Achievements()); });
}

void GameServices::ReportProgress(const std::string& id, double percent) {
  if (!IsAuthenticated() || std::ranges::count(achievementIds_, id) == 0) return;
  // Progress never falls: with 40 stored, a report of 25 leaves 40, and 130 counts as 100. A new
  // id starts at 0, so a negative report leaves it there.
  progress_[id] = std::max(progress_[id], std::min(percent, 100.0));
  progressChanged_ = true;
}

bool GameServices::HasLeaderboards() {
  return !AccountProtocol::BaseAddress().empty();
}

void GameServices::LoadScores(const std::string& board,
                              std::function<void(const std::optional<Leaderboard>&)> done) {
  // Without signing in, the player field is empty and the request still goes out.
  Post("world/top/", {{"board", board}, {"player", PlayerId()}},
       [done](const HttpReply& reply) { done(ReadLeaderboard(reply)); });
}

void GameServices::ReportScore(int value, const std::string& board, const std::string& shownName,
                               std::function<void(bool)> done) {
  // Sends the device key itself, where LoadScores sends only the id derived from it. A success
  // status whose body is not JSON is reported as a failure.
  Post("world/score/",
       {{"board", board}, {"key", deviceKey_}, {"name", shownName}, {"score", std::to_string(value)}},
       [done](const HttpReply& reply) { done(reply.Succeeded() && nlohmann::json::accept(reply.body)); });
}

void GameServices::Later(std::function<void()> done) {
  // With no call to wait for, the entry is answered at the next BeginFrame with an empty reply,
  // which is ignored.
  pending_.push_back({std::nullopt, [done](const HttpReply&) { done(); }});
}

void GameServices::Post(const std::string& resource, HttpFields form,
                        std::function<void(const HttpReply&)> done) {
  // Added here so that every form carries the key without its caller's doing.
  form.emplace_back("apikey", Service<Settings>().Text("accounts.apiKey"));
  const std::string address = AccountProtocol::BaseAddress() + resource;
  pending_.push_back({AccountProtocol::Send(HttpRequest::PostForm(address, form)), std::move(done)});
}
