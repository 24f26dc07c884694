#pragma once

#include <functional>
#include <list>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Net/Http.h"
#include "Platform/Scene/Signal.h"

struct Achievement {
  bool IsCompleted() const { return percent >= 100; }

  std::string id;
  double percent = 0;
};

struct Leaderboard {
  struct Row {
    std::string playerId;
    std::string name;
    int value = 0;
    std::string date;
  };

  std::vector<Row> rows;  // from rank 1
  int localValue = 0;     // also when the local player is in none of the rows
};

// The player of this device, his achievements, kept in a file here, and the leaderboards, kept by the account
// server when one is set. Completions run in a later frame, also after a change of scene.
class GameServices : public WorldService {
 public:
  enum class Screen { Achievements, Leaderboard };

  void BeginFrame() override;
  void EndFrame() override;

  // Names the game's achievements. Signing in fails until this has been called.
  void Activate(std::vector<std::string> achievementIds);
  void Authenticate(std::function<void(bool)> done);
  bool IsAuthenticated() const { return !deviceKey_.empty(); }
  std::string PlayerId() const;

  // Empty while signed out.
  std::vector<Achievement> Achievements() const;
  void LoadAchievements(std::function<void(const std::vector<Achievement>&)> done);
  // Progress never goes back.
  void ReportProgress(const std::string& id, double percent);

  static bool HasLeaderboards();
  void LoadScores(const std::string& board, std::function<void(const std::optional<Leaderboard>&)> done);
  void ReportScore(int value, const std::string& board, const std::string& shownName,
                   std::function<void(bool)> done);

  // The scene that holds the screens listens to this.
  Signal<Screen> screenRequested;

 private:
  struct Pending {
    std::optional<HttpCall> call;
    std::function<void(const HttpReply&)> done;
  };

  void Later(std::function<void()> done);
  void Post(const std::string& resource, HttpFields form, std::function<void(const HttpReply&)> done);
  void SignIn();
  void ReadProgress();

  std::vector<std::string> achievementIds_;
  std::string deviceKey_;
  std::map<std::string, double> progress_;
  bool progressChanged_ = false;
  std::list<Pending> pending_;
};
