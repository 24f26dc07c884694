#pragma once

#include <string>

#include "Platform/Scene/Component.h"

// A match offered on the local network. There is no local network play, so it does nothing.
class MatchButtonScript : public Component {
 public:
  void RejoindreMatch() {}
  void AvoirListeJoueurs() {}

  std::string matchid;
};
