#pragma once

#include <string_view>

#include "Platform/Scene/SceneObject.h"

// What the panels of friends and of connected players have in common.
namespace PeopleList {

// Removes the rows and scrolls back to the top.
void Clear(SceneObject& content);
SceneObject& AddRow(SceneObject& content, const Prefab& slot, std::string name);
void ShowScrollHints(const SceneObject& panel, bool shown);

}  // namespace PeopleList
