/*
 * Ties a listener to one client at a time and takes it off the client's list on destruction.
 */
#include "Platform/Net/RoomListener.h"

#include "Platform/Net/RoomClient.h"

RoomListener::~RoomListener() {
  if (client_) std::erase(client_->listeners_, this);
}

void RoomListener::Listen(RoomClient& client) {
  if (client_) std::erase(client_->listeners_, this);
  client_ = &client;
  client.listeners_.push_back(this);
}
