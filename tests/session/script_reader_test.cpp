/*
 * Tests ScriptReader over in-memory text opened with fmemopen and over a folder. A byte-order mark
 * is dropped only when it is whole and starts the first line. Each line keeps every byte but its
 * final \n, and a failed read ends the script with the errno in ReadError.
 */
#include "tools/session/script_reader.h"

#include <gtest/gtest.h>
#include <stdio.h>  // fmemopen

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Every line of a script given as text, read through ScriptReader.
Lines LinesOf(std::string text) {
  std::FILE* file = fmemopen(text.data(), text.size(), "r");
  EXPECT_NE(file, nullptr);
  Lines lines;
  {
    // The block ends the reader's life before fclose, since the reader never closes the file
    // itself.
    session::ScriptReader script(file);
    while (script.Next()) {
      lines.emplace_back(script.Line());
      EXPECT_EQ(script.LineNumber(), lines.size());
    }
    EXPECT_EQ(script.ReadError(), 0);
  }
  std::fclose(file);
  return lines;
}

TEST(ScriptReaderTest, SkipsAByteOrderMarkAtTheStartOfTheScriptOnly) {
  const std::string mark = "\xef\xbb\xbf";
  EXPECT_EQ(LinesOf(mark + "click Form1.Command1\n"), Lines{"click Form1.Command1"});
  // A script that is only the mark still has one line, which is empty once the mark is removed.
  EXPECT_EQ(LinesOf(mark), Lines{""});
  EXPECT_EQ(LinesOf(mark + mark + "dump Form1\n"), Lines{mark + "dump Form1"});
  EXPECT_EQ(LinesOf("dump Form1\n" + mark + "dump Form1\n"),
            (Lines{"dump Form1", mark + "dump Form1"}));
  const std::string part_of_mark = mark.substr(0, 2);
  EXPECT_EQ(LinesOf(part_of_mark + "dump Form1\n"), Lines{part_of_mark + "dump Form1"});
}

TEST(ScriptReaderTest, KeepsEveryByteOfALineButItsLineBreak) {
  EXPECT_EQ(LinesOf(""), Lines{});
  EXPECT_EQ(LinesOf("\n\n"), (Lines{"", ""}));
  EXPECT_EQ(LinesOf("dump Form1"), Lines{"dump Form1"});  // no line break at the end
  // Only \n ends a line, so a CRLF script keeps its \r, and ParseLine then counts that byte as a
  // blank.
  EXPECT_EQ(LinesOf("dump Form1\r\n"), Lines{"dump Form1\r"});
  EXPECT_EQ(LinesOf("du\0mp\x1b\xff\n"s), Lines{"du\0mp\x1b\xff"s});

  const std::string long_line(3'000'000, 'a');
  EXPECT_EQ(LinesOf(long_line + "\nb\n"), (Lines{long_line, "b"}));
}

TEST(ScriptReaderTest, ReportsWhyAScriptCannotBeRead) {
  const std::filesystem::path folder = testing::TempDir();
  std::FILE* file = std::fopen(folder.c_str(), "r");
  ASSERT_NE(file, nullptr);  // a folder opens, but reads fail
  session::ScriptReader script(file);
  EXPECT_FALSE(script.Next());
  EXPECT_EQ(script.ReadError(), EISDIR);
  std::fclose(file);
}

}  // namespace
