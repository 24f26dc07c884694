/*
 * Tints the "Sprite" child with the current player's couleur, and leaves it unchanged when there
 * is no player.
 */
#include "Scripts/_Game/CurseurDetectionScript.h"

#include "Platform/Render/Renderer.h"
#include "Scripts/Class/PlayerClass.h"
#include "Scripts/_Game/UIManager.h"

void CurseurDetectionScript::SetCurseur() {
  const Ref<PlayerClass>& player = UIManager::uim->currentPlayer;
  if (player) Object().Find<SpriteRenderer>("Sprite")->color = player->couleur;
}
