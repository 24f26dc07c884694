/*
 * Empties a group of input fields in one call; the list must hold no null entry.
 */
#pragma once

#include <vector>

#include "Platform/Ui/Controls.h"

class CleanInputfieldsScript : public Component {
 public:
  void Erase() {
    for (const Ref<InputField>& field : inputfields) field->text.clear();
  }

  std::vector<Ref<InputField>> inputfields;
};
