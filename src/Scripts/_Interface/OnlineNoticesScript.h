#pragma once

#include <optional>
#include <string>

#include "Platform/Scene/SceneObject.h"

class Text;

// Writes the room's notices: who lost his connection and how long his place is still kept, who left, and
// who is back. Before a player has his traveller, a notice speaks of him as a player.
class OnlineNoticesScript : public Component {
 public:
  void LateUpdate() override;

  // The name that the board shows for him; none before he has a traveller.
  static std::optional<std::string> TravellerName(int id);
  // "0:41", rounded up, so that the last second still reads 0:01.
  static std::string Countdown(double seconds);
  // The text of `key` with its {0} and {1} filled in.
  static std::string Say(std::string_view key, const std::string& first, const std::string& second = {});

  Ref<Text> away, left, back;
};
