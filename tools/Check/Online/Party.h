#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>

#include "Check/Sandbox.h"
#include "Platform/Net/MemoryNetwork.h"
#include "Server/Rooms/RoomService.h"

// Several whole games in one process, around one room service. Each has a thread, because a world is its
// thread's, but only one runs at a time and always in the same order: a run repeats from its seed, and the
// scripts may share variables.
class Party {
 public:
  // Runs on the peer's thread. The others go on whenever it steps its game; when it returns, the game quits.
  using Script = std::function<void(Sandbox& game)>;

  explicit Party(uint64_t seed);
  // Meets at a real server instead of on the network in memory.
  void UseServer(std::string address) { address_ = std::move(address); }

  // Peers are numbered from 0, as are their lines.
  void Add(Script script) { peers_.emplace_back().script = std::move(script); }
  // Until every script has returned. The first exception ends them all, and is thrown again from here.
  void Play();

  MemoryNetwork network;

 private:
  class Baton {
   public:
    void Give();
    void Take();

   private:
    std::mutex mutex_;
    std::condition_variable given_;
    bool isHere_ = false;
  };

  struct Peer {
    Script script;
    Baton turn;
    bool finished = false;
    std::jthread thread;
  };

  void Run(int number);
  void PassOn(int number);
  std::unique_ptr<ClientTransport> Transport(int number);

  uint64_t seed_;
  std::string address_;
  RoomService service_;
  std::deque<Peer> peers_;
  std::exception_ptr failure_;
};
