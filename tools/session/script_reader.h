#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

namespace session {

// Reads a script one line at a time from an open file, which it does not
// close. A line is held whole and nothing beyond it: the buffer grows by
// realloc, which moves a large block's pages rather than copying them.
class ScriptReader {
 public:
  explicit ScriptReader(std::FILE* file) : file_(file) {}
  ~ScriptReader();
  ScriptReader(const ScriptReader&) = delete;
  ScriptReader& operator=(const ScriptReader&) = delete;

  // Reads the next line; false at the end of the script or when it cannot
  // be read further (then ReadError() says why).
  bool Next();
  // The line last read, without its line break, and without the UTF-8
  // byte-order mark an editor may put at the start of a script.
  std::string_view Line() const { return line_; }
  // 1 for the first line. 64 bits: a billion lines a second would take
  // centuries to run past its end.
  std::uint64_t LineNumber() const { return line_number_; }
  // The errno of a failed read, or 0.
  int ReadError() const { return read_error_; }

 private:
  std::FILE* file_;
  char* buffer_ = nullptr;
  std::size_t capacity_ = 0;
  std::string_view line_;
  std::uint64_t line_number_ = 0;
  int read_error_ = 0;
};

}  // namespace session
