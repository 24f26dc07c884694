/*
 * Gives each object path one shared definition, so that code in different places looks up the same
 * object. A path lists the names of nested scene objects, parted by slashes, and has to match the
 * scene exactly.
 */
#pragma once

#include <string_view>

// The objects of the close-ups that both the camera and the interface work on, each under its scene's root.
namespace CloseUpPaths {

inline constexpr std::string_view kCook =
    "CameraMenuRelais/Table/Personnage_Rencontre/Personnage_Cuistot/Cuistot SkeletonRenderer";
inline constexpr std::string_view kCookSpeech =
    "CameraMenuRelais/Table/Personnage_Rencontre/Canvas/Dial_Panel/Window_Image/Text";

inline constexpr std::string_view kStall = "CameraEchoppe/SceneEchoppe/Etablit";
// This begins with kStall, and kMerchantSpeech begins with this, so renaming an object high in the
// chain means changing all three.
inline constexpr std::string_view kMerchant =
    "CameraEchoppe/SceneEchoppe/Etablit/Rencontre_Shokunin/Shokunin SkeletonRenderer";
inline constexpr std::string_view kMerchantSpeech =
    "CameraEchoppe/SceneEchoppe/Etablit/Rencontre_Shokunin/Shokunin SkeletonRenderer/"
    "Canvas/Dial_Panel/Window_Image/Text";

inline constexpr std::string_view kPriestess = "CameraMenuTemple/Coffre/Rencontre_Miko/Miko SkeletonRenderer";

inline constexpr std::string_view kEncounterCast = "set_up_rencontres GFX";
inline constexpr std::string_view kEncounterBubble =
    "set_up_rencontres GFX/Canvas/Dialogue_Panel/BulleDialogue_Image";
inline constexpr std::string_view kEncounterLeave = "CanvasSceneRencontre/ButtonLeaveStation_PanelNEW";

}  // namespace CloseUpPaths
