#pragma once

// Starts a server on loopback and tries to wear it down as a stranger with many addresses could (all of
// 127.0.0.0/8 reaches it): connections that say nothing from 32 and then 128 addresses and slow ones from a
// few, wrong passwords for one account from 16 addresses and for many from one, resets, password changes from
// four accounts, and a flood of the world leaderboard, while the owner asks from his own address. Takes about
// six minutes and prints what got through as rows of `name value`. Returns the program's exit code: 1 when a
// bound did not hold or the server stopped answering.
int RunAbuse();
