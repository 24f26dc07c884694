/*
 * Declares drawing procedures that share one signature, a builder taken by value and nothing
 * returned, so that their addresses can be stored as the draw function of a planting's species.
 */
#pragma once

#include "Scenes/Models/Kit.h"

// Things of the open country, drawn like the kit's parts.
namespace Features {

void Wavelets(MeshBuilder m);

void SeaStack(MeshBuilder m);
void FishRack(MeshBuilder m);
void Villager(MeshBuilder m);
void FishingBoat(MeshBuilder m);
void Peak(MeshBuilder m);
void Reeds(MeshBuilder m);
void Paddy(MeshBuilder m);
void TeaRows(MeshBuilder m);
void RiceRack(MeshBuilder m);
void Seedlings(MeshBuilder m);
void Crag(MeshBuilder m);
void Waterfall(MeshBuilder m);
void WaysideShrine(MeshBuilder m);
void Signpost(MeshBuilder m);
void FallenLeaves(MeshBuilder m);
void LilyPads(MeshBuilder m);
void Castle(MeshBuilder m);

}  // namespace Features
