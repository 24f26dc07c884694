#pragma once

// Fills a server on loopback with rooms of five, relays messages in all of them and prints relay_p99_ms,
// lost and server_rss_mb. Returns the program's exit code.
int RunLoad(int rooms);
