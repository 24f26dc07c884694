#pragma once

// Starts a server on loopback and tries to wear it down as a stranger could: slow clients that hold their
// connections, wrong-password floods for one account and from one address, and a flood of password resets.
// Prints what got through as rows of `name value`. Returns the program's exit code: 1 when a limit did not
// hold or the server stopped answering.
int RunAbuse();
