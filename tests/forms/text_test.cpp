#include "forms/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Ordered {
  const char* before;
  const char* after;
};

TEST(TextTest, OrderedComparisonGoesCodeUnitByCodeUnit) {
  const Ordered cases[] = {
      {"12", "9"},     // the first difference decides, not the number
      {"11", "5"},     // likewise
      {"5", "56"},     // a text sorts before a longer one that begins with it
      {"", "0"},       // the empty text before any other
      {"A", "a"},      // no folding of case
      {"12", "１２"},  // nor of width: full-width digits sort after ASCII
      {"×", "○"},      // U+00D7 before U+25CB
      {"😀", "！"},     // UTF-16 code units: a surrogate pair sorts before U+FF01
  };

  for (const Ordered& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " < " + c.after);
    EXPECT_LT(forms::CompareText(c.before, c.after), 0);
    EXPECT_GT(forms::CompareText(c.after, c.before), 0);
  }
}

TEST(TextTest, EqualityIsExact) {
  const char* same[] = {"", "0", "○", "ボルネッタ", "3Fテーブル(3スコア/帯）"};
  for (const char* text : same) EXPECT_EQ(forms::CompareText(text, text), 0);
  EXPECT_NE(forms::CompareText("○", "〇"), 0);
  EXPECT_NE(forms::CompareText("×", "x"), 0);
  EXPECT_NE(forms::CompareText("ｱ", "ア"), 0);
  EXPECT_NE(forms::CompareText("0 ", "0"), 0);
}

}  // namespace
