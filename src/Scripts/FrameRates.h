#pragma once

#include <array>

// The frame rates that the settings offer, by the slider's position.
namespace FrameRates {

inline constexpr std::array kChoices{30, 60};

// The rate kept in "Framerate", which the menu and the match both run at; the first choice when none is.
int Stored();

}  // namespace FrameRates
