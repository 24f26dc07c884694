#pragma once

// Starts a server on loopback and fills its lobby as strangers on many loopback addresses could: rooms with
// long names and connections that only sit in the lobby, while a normal game keeps making and joining rooms.
// Then one address tries to take more connections and rooms than it may. Prints rows of `name value`.
// Returns the program's exit code: 1 when a bound did not hold.
int RunLobbyAbuse();
