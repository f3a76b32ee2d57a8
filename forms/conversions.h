#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace forms {

// The conversions between numbers and the texts that labels show. Captions
// hold whole decimal numbers; a text that holds no number reads as 0.
std::string IntToText(std::int16_t value);
std::string DoubleToText(double value);
double TextToDouble(std::string_view text);
// Rounds half to even and keeps the result within the 16-bit range.
std::int16_t TextToInt16(std::string_view text);

}  // namespace forms
