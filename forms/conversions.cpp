/*
 * Converts between numbers and caption text: integers print through std::to_string, doubles as
 * bare digits when whole or with 15 significant digits otherwise. Text parses leniently, and a
 * text with no number gives 0.
 */
#include "forms/conversions.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace forms {

std::string IntToText(std::int16_t value) { return std::to_string(value); }

std::string DoubleToText(double value) {
  // Whole values print as their digits alone; others with up to 15
  // significant digits, as the platform writes a double.
  if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
    char buffer[32];
    // For example 42.0 prints as 42 instead of 42.000000, and -3.0 prints as -3.
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return buffer;
  }
  char buffer[40];
  // For example 0.5 prints as 0.5, and 1e20 takes exponent form as 1E+20.
  std::snprintf(buffer, sizeof buffer, "%.15G", value);
  return buffer;
}

double TextToDouble(std::string_view text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  while (first != last && *first == ' ') ++first;
  // from_chars takes a leading minus but neither spaces nor a plus, so those are skipped here;
  // text after the number is ignored, so "12abc" reads as 12.
  if (first != last && *first == '+') ++first;
  double value = 0;
  auto [end, error] = std::from_chars(first, last, value);
  // An empty text, one with no leading number, or one whose number is out of range reads as 0.
  if (error != std::errc()) return 0;
  return value;
}

std::int16_t TextToInt16(std::string_view text) {
  const double rounded = std::nearbyint(TextToDouble(text));  // half to even
  constexpr double kMin = std::numeric_limits<std::int16_t>::min();
  constexpr double kMax = std::numeric_limits<std::int16_t>::max();
  // Clamped instead of wrapped: "40000" gives 32767, and 2.5 rounds to 2 while 3.5 rounds to 4.
  if (rounded < kMin) return std::numeric_limits<std::int16_t>::min();
  if (rounded > kMax) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(rounded);
}

}  // namespace forms
