#pragma once

#include <string_view>

#include "Platform/Scene/Component.h"

class Text;

// A figure of the lobby, checked every three seconds while it is shown.
class LobbyCounter : public Component {
 public:
  void OnEnable() override { SetIsCheck(); }
  void Update() override;

  void SetIsCheck() { isCheck = false; }

  bool isCheck = false;  // a check has been made and its pause runs

 protected:
  // True when the figure can be read; otherwise it takes the next step toward the lobby.
  static bool ReachLobby();
  static void Write(Text& text, int count, std::string_view key);
  virtual void Check() = 0;

 private:
  Routine Pause();
};

class CheckPlayersConnectedScript : public LobbyCounter {
 public:
  void Start() override;
  void CheckPlayers();

  Ref<Text> playerConnectedText;

 private:
  void Check() override { CheckPlayers(); }
};

class CheckRoomsAvailableScript : public LobbyCounter {
 public:
  void Start() override;
  void CheckRooms();

  Ref<Text> roomAvailableText;

 private:
  void Check() override { CheckRooms(); }
};
