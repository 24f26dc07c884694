#pragma once

#include <set>
#include <string>

class UiAssets;

// What a player would object to in where the interface now puts its words: a text cut by the screen's
// edge or by a panel drawn over part of it, a label on top of another one, and a label that runs into a
// speech bubble it does not belong to. Call it right after a frame was drawn with these assets.
std::set<std::string> FindLayoutFaults(UiAssets& assets);
