#include "tools/session/excerpt.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using namespace std::string_literals;

TEST(ExcerptTest, EscapesEveryByteATerminalCouldActOn) {
  const struct {
    std::string text;
    std::string escaped;
  } cases[] = {
      {"click Form1.Command1(3)", "click Form1.Command1(3)"},  // printable ASCII as it is
      {"a\0b"s, "a\\x00b"},
      {"\x1b[2J\x07", "\\x1b[2J\\x07"},     // an escape sequence and a bell
      {"\x7f", "\\x7f"},                    // delete
      {"\xc2\x9b", "\\xc2\\x9b"},           // a control in UTF-8 (CSI)
      {"\xff\xfe", "\\xff\\xfe"},           // not UTF-8 at all
      {"\xe3\x82\xaf", "\\xe3\\x82\\xaf"},  // valid UTF-8 too: bytes, not characters
      {"\\x1b", "\\\\x1b"},                 // a typed backslash stays apart from an escape
  };
  for (const auto& c : cases) EXPECT_EQ(session::Escaped(c.text), c.escaped);
}

TEST(ExcerptTest, QuotesAShortWordWholeAndALongOneCutWithItsLength) {
  EXPECT_EQ(session::Excerpt("press"), "'press'");
  EXPECT_EQ(session::Excerpt(""), "''");
  EXPECT_EQ(session::Excerpt(std::string(40, 'v')), "'" + std::string(40, 'v') + "'");

  const std::string long_word = std::string(10'000'000, 'v');
  EXPECT_EQ(session::Excerpt(long_word),
            "'" + std::string(40, 'v') + "' (first 40 of 10000000 bytes)");

  // The cut counts bytes before escaping: at most four characters each.
  std::string escapes;
  for (int i = 0; i < 40; ++i) escapes += "\\x1b";
  EXPECT_EQ(session::Excerpt(std::string(1000, '\x1b')),
            "'" + escapes + "' (first 40 of 1000 bytes)");
}

}  // namespace
