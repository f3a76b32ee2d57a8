/*
 * Tests the text and number conversions: 16-bit integers round-trip through their digits, text
 * that is no number reads as 0, and whole doubles print without a decimal point.
 */
#include "forms/conversions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

namespace {

TEST(ConversionsTest, SixteenBitIntegersWriteAsTheirDigits) {
  const std::pair<std::int16_t, std::string> cases[] = {
      {0, "0"}, {5, "5"}, {-1, "-1"}, {32767, "32767"}, {-32768, "-32768"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(forms::IntToText(value), text);
    EXPECT_EQ(forms::TextToInt16(text), value);
  }
}

TEST(ConversionsTest, TextReadsAsADouble) {
  const std::pair<std::string, double> cases[] = {{"16", 16},   {"0", 0}, {"-3", -3},   {" 7", 7},
                                                  {"1.5", 1.5}, {"", 0},  {"ATTACK", 0}};
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(forms::TextToDouble(text), value);
  }
}

TEST(ConversionsTest, WholeDoublesWriteWithoutADecimalPoint) {
  const std::pair<double, std::string> cases[] = {
      {0, "0"}, {4, "4"}, {16, "16"}, {-1, "-1"}, {32768, "32768"}, {1e6, "1000000"}, {0.5, "0.5"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(forms::DoubleToText(value), text);
  }
}

TEST(ConversionsTest, TextToInt16RoundsHalfToEvenAndKeepsToTheRange) {
  // 2.5 rounds down to 2 and 3.5 up to 4, each to its even neighbour, while 40000 clamps to 32767
  // and -40000 to -32768.
  EXPECT_EQ(forms::TextToInt16("2.5"), 2);
  EXPECT_EQ(forms::TextToInt16("3.5"), 4);
  EXPECT_EQ(forms::TextToInt16("40000"), 32767);
  EXPECT_EQ(forms::TextToInt16("-40000"), -32768);
}

}  // namespace
