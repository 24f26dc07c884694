#pragma once

class GameManager;
class PlayerManager;
class RoomClient;

// Gives the two controllers their network identities and every receiver: who may send it, and with what.
void RegisterMessages(RoomClient& client, GameManager& game, PlayerManager& players);
