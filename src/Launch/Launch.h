#pragma once

#include <memory>
#include <string>

class World;

// The game's world with its folders, log, settings and connections, ready for its first scene. The game
// and the check's seat program open it alike, so that what the check plays is what players install.
std::unique_ptr<World> OpenGameWorld(const std::string& settingsFile);
