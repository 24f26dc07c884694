#pragma once

#include "Scenes/Models/Inks.h"
#include "Scenes/Models/MeshBuilder.h"

// The parts that buildings and landscapes are made of. Each stands on the pen's origin with its front to
// -z, at the scale of a traveller 1.9 tall, and varies with the mesh's seed.
namespace Kit {

// Architecture.
void TiledRoof(MeshBuilder m, float width, float depth, float height, Color tiles = Palette::kTile);
void ThatchedRoof(MeshBuilder m, float width, float depth, float height, Color straw = Palette::kThatch);
void TimberWalls(MeshBuilder m, float width, float height, float depth);
void Lattice(MeshBuilder m, float width, float height);               // a paper window
void Curtain(MeshBuilder m, float width, float height, Color cloth);  // hangs from the origin
void Steps(MeshBuilder m, float width, float height, int count);      // rising toward +z up to the origin
void Deck(MeshBuilder m, float width, float height, float depth);
void Cottage(MeshBuilder m);
void TownHouse(MeshBuilder m);
void Pagoda(MeshBuilder m, int storeys);
void Gate(MeshBuilder m);                                               // 2.4 tall
void Fence(MeshBuilder m, float length, Color wood = Palette::kCedar);  // along x
void Bridge(MeshBuilder m, float length, float width, float rise, Color rails = Palette::kVermilion);

// Props.
void PaperLantern(MeshBuilder m, Color paper = Palette::kVermilion);  // hangs from the origin
void StoneLantern(MeshBuilder m);
void Banner(MeshBuilder m, Color cloth);
void Parasol(MeshBuilder m, float radius, float height, Color paper = Palette::kVermilion);
void Bench(MeshBuilder m, float length);
void Barrel(MeshBuilder m);
void Haystack(MeshBuilder m);
void Boat(MeshBuilder m, bool sail);  // its bow toward +x

// Nature. Trees are about 3 tall, cedars 4.5.
void Pine(MeshBuilder m);
void Cedar(MeshBuilder m);
void LeafyTree(MeshBuilder m, Color low, Color high);
void Maple(MeshBuilder m);
void BlossomTree(MeshBuilder m);
void Bamboo(MeshBuilder m, int canes = 5);
void Bush(MeshBuilder m, Color flecks = Palette::kRice);
void Tuft(MeshBuilder m, Color blades = Palette::kLeaf);
void Flowers(MeshBuilder m, Color petals);
void Rock(MeshBuilder m, float radius);
void Breaker(MeshBuilder m);  // a wave curling toward +x

// Animals, facing +z.
void Pig(MeshBuilder m);
void Monkey(MeshBuilder m);  // sitting
void Crane(MeshBuilder m);
void Deer(MeshBuilder m);

}  // namespace Kit
