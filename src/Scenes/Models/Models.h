#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Render/Mesh.h"
#include "Platform/Scene/SceneObject.h"

// The game's finished models. An unknown name is logged as an error and gives a stand-in.
namespace Models {

// A traveller by name ("Pellardin", "Neutre"): about 1.9 tall, on y = 0, facing +z. Its Animator, called
// name + "Controller", takes the bool "towalk" and the trigger "WinPose". The renderer of
// "MESH/MESHRENDERER" ("QUILLON/MESH/MESHRENDERER" for Quillon) holds the sash and scarf, drawn in white
// so that its `color` dyes them.
Prefab Traveller(std::string_view name);

// Gives a station "Batiment" and "Decors", unpainted, and all but an inn "Annexe_Wendlecott" and "halo".
// The road runs along the station's x within 1.3 of its origin, and the building stands behind it, on the
// +z side.
// Kinds: inn, shop, temple, spring, farm, encounter, riziere, montagne, mer.
void AddStationScenery(SceneObject& station, std::string_view kind, uint32_t seed);
// Gives a slot its stepping stone, of radius 0.55, and the Animator whose "isPainted" colours it.
void AddSlotMarker(SceneObject& place, std::string_view kind);
Color StationColor(std::string_view kind);

// A dish, souvenir or legendary souvenir by its slug ("rice-balls"), or one of "coin", "bundle", "die",
// "amulet" and "offering-box": about 1 across, on y = 0, best seen from -z. A dish's second serving comes in
// other ware.
MeshPtr ItemMesh(std::string_view slug, bool secondServing = false);
// An object named after the slug that shows that mesh, with no collider.
Prefab Item(std::string_view slug);

}  // namespace Models
