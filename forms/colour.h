#pragma once

#include <cstdint>

namespace forms {

// A colour value as the forms store it: 0x00BBGGRR, red in the low byte.
// A value with the top bit set names a system colour by its index instead.
using Colour = std::uint32_t;

// The button face: the back colour of a control that stores none of its own.
inline constexpr Colour kButtonFace = 0x8000000F;

constexpr bool IsSystemColour(Colour c) { return (c & 0x80000000u) != 0; }
constexpr int SystemColourIndex(Colour c) { return static_cast<int>(c & 0xFFu); }

constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFFu); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFFu); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFFu); }

}  // namespace forms
