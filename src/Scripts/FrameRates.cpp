/*
 * Reads the saved frame rate; a value not on offer, such as 45, gives 30.
 */
#include "Scripts/FrameRates.h"

#include <algorithm>

#include "Platform/Storage/Prefs.h"

int FrameRates::Stored() {
  const int stored = Prefs::GetInt("Framerate");
  return std::ranges::find(kChoices, stored) != kChoices.end() ? stored : kChoices.front();
}
