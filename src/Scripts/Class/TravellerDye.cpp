/*
 * Tints a traveller's model through those renderers whose object is named MESHRENDERER; others
 * keep their colour.
 */
#include "Platform/Render/Renderer.h"
#include "Scripts/Class/CharacterClass.h"

void CharacterClass::Dye(SceneObject& model, Color color) {
  for (const Ref<Renderer>& part : model.GetAllInTree<Renderer>(true)) {
    if (part->Object().Name() == "MESHRENDERER") part->color = color;
  }
}
