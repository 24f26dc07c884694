#pragma once

#include <deque>
#include <memory>

#include "Check/Sandbox.h"
#include "Platform/Net/MemoryNetwork.h"
#include "Platform/Net/RoomClient.h"
#include "Server/Rooms/RoomService.h"

// A peer without a game, who says whatever he is told to.
class Puppet {
 public:
  explicit Puppet(std::unique_ptr<ClientTransport> line);

  // In the turn that this thread's match is in, unless `turn` says otherwise.
  void Say(std::string_view name, std::vector<Argument> arguments = {}, To target = To::Others);
  int Count(std::string_view name) const;
  // As the master, to `asker` alone: the room stands where this thread's match stands.
  void AnswerReturn(int asker);

  std::vector<Message> heard;
  std::optional<int> turn;
  RoomClient client;
};

// Puts one real game on a room service with puppets, for as long as it lives. The game is on line 0, and the
// puppets follow in the order they are added.
class PuppetRoom {
 public:
  explicit PuppetRoom(Sandbox& game);
  ~PuppetRoom();
  PuppetRoom(const PuppetRoom&) = delete;
  PuppetRoom& operator=(const PuppetRoom&) = delete;

  Puppet& AddPuppet();
  void Settle() { game_.Run(0.3f); }
  // The game's process stops for `seconds` while the room goes on: the service loses it at once, and the
  // game, once it runs again, learns of that only by a time-out of its own unless it sees the gap first.
  // What `meanwhile` does to its window waits until then.
  void Freeze(double seconds, const std::function<void()>& meanwhile = {});
  // The service stops, and starts again `seconds` later with no rooms.
  void RestartService(double seconds);

  // The game opens a room and waits in it as player 1; Fill sends puppets to its free places.
  void Host(int humans, int computers);
  void Fill();
  // From the full room to the board, everyone taking the first traveller he is offered.
  void Deal();
  void ChooseAndBegin();

  // The game joins a puppet's room as player 2. The puppet deals it in, and a computer player as player 3.
  void Join();
  void BeDealtIn(int firstMover = 1);

  MemoryNetwork network;
  std::deque<Puppet> puppets;

 private:
  void LoadMatchScene(bool joining);

  void StepOthers();

  std::unique_ptr<RoomService> service_ = std::make_unique<RoomService>(network, Protocol::kGameVersion);
  Sandbox& game_;
  std::function<void()> stepper_;
};
