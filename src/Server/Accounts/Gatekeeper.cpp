/*
 * Admit and Release keep a table of open sockets and a count for each address, while a watcher
 * thread shuts down sockets past their deadline. One mutex guards all of it, and Admit wakes the
 * watcher so that it takes the new deadline into account.
 */
#include "Server/Accounts/Gatekeeper.h"

#include <sys/socket.h>

#include <algorithm>

Gatekeeper::Gatekeeper(int mostPerAddress, std::chrono::milliseconds deadline)
    : mostPerAddress_(mostPerAddress),
      deadline_(deadline),
      watcher_([this](std::stop_token stop) { Watch(stop); }) {}

Gatekeeper::~Gatekeeper() {
  watcher_.request_stop();
  changed_.notify_all();
}

bool Gatekeeper::Admit(int socket, const std::string& address) {
  const std::lock_guard lock(mutex_);
  int& count = perAddress_[address];
  if (count >= mostPerAddress_) return false;
  ++count;
  open_[socket] = {address, Clock::now() + deadline_};
  ++admitted_;
  changed_.notify_all();
  return true;
}

void Gatekeeper::Release(int socket) {
  const std::lock_guard lock(mutex_);
  const auto found = open_.find(socket);
  if (found == open_.end()) return;
  // An address's last release drops its entry, so the map does not keep addresses that have no
  // connection.
  if (--perAddress_[found->second.address] == 0) perAddress_.erase(found->second.address);
  open_.erase(found);
}

void Gatekeeper::Watch(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    const Clock::time_point now = Clock::now();
    Clock::time_point next = Clock::time_point::max();
    for (auto& [socket, connection] : open_) {
      if (connection.deadline <= now) {
        // Wakes the thread that waits on it; the socket stays open until that thread closes it.
        shutdown(socket, SHUT_RDWR);
        // Keeps an expired socket from being shut down again on each pass until its Release.
        connection.deadline = Clock::time_point::max();
      }
      next = std::min(next, connection.deadline);
    }
    // The count is captured under the lock, so an admission during the wait ends it and spurious
    // wake-ups do not.
    const auto admittedMore = [this, seen = admitted_] { return admitted_ != seen; };
    if (next == Clock::time_point::max()) {
      changed_.wait(lock, stop, admittedMore);
    } else {
      changed_.wait_until(lock, stop, next, admittedMore);
    }
  }
}
