#pragma once

#include "Platform/Scene/SceneObject.h"

// The client of the account service.
class DatabaseServerAPI : public Component {
 public:
  static inline thread_local Ref<DatabaseServerAPI> api;

  // Adds a match's points to the player's total on the world leaderboard.
  void GetAndSendScoreToDB(int score);
  void GetFriendlist();

  Ref<SceneObject> loadingToServer;
};
