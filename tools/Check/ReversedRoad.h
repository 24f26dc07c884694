#pragma once

#include "Platform/Scene/World.h"

// Offline matches start on the forward road. The road runs in reverse in an online room whose master turned
// it around, and in a game saved on it by an earlier version, which resumes as it was saved. This lays out
// the next match that `world` loads on the reversed road, as those do, for looking at that road offline.
void ReverseNextMatch(World& world);
