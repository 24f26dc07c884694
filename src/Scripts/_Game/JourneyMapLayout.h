#pragma once

// Heights above a point of the journey map, in interface units.
namespace JourneyMapLayout {

inline constexpr float kStackStep = 20;  // from one medallion at an inn to the next
inline constexpr float kSecondSlot = 45;
inline constexpr float kStationLogo = 30;  // of an empty station
inline constexpr float kSlotMarker = 22;   // likewise
inline constexpr float kEmptyInnLogo = 20;
inline constexpr float kMorningInnLogo = 22;  // under the stack of a morning inn's medallions

}  // namespace JourneyMapLayout
