#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Check/Sandbox.h"
#include "Check/Screen.h"

struct TourOptions {
  std::filesystem::path out;
  std::string language = "en";
  glm::ivec2 size{1280, 720};
  std::vector<std::string> only;  // the chapters to play, or all when empty
};

// Writes a picture of every screen and prints what is wrong with each. Returns the exit status.
int RunTour(const TourOptions& options);

// What a chapter plays in: a fresh game, in the tour's language and size, with no scene loaded yet.
class Tour : public Sandbox {
 public:
  Tour(const TourOptions& options, std::string_view chapter);

  // Lets the screen settle for `seconds`, writes "<chapter>-<number>-<name>.png" and reports its problems.
  void Shot(std::string_view name, float seconds = 0.6f);
  // Counts something that went wrong, such as a screen that was never reached.
  void Problem(const std::string& text);
  // Reports what has gone wrong since the last shot.
  void CollectProblems();

  int ShotCount() const { return shots_; }
  int ProblemCount() const { return int(problems_.size()); }

 private:
  void SetUpWorld();

  TourOptions options_;
  std::string chapter_;
  Screen screen_;
  int shots_ = 0;
  std::set<std::string> problems_;
};
