#pragma once

// The one generator of the game's classes, seeded by the world. Decoration has generators of its own.
namespace Random {

int Range(int from, int below);  // `from` when the range is empty
float Range(float from, float to);

}  // namespace Random
