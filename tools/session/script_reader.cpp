#include "tools/session/script_reader.h"

#include <stdio.h>  // getline

#include <cerrno>
#include <cstdlib>

namespace session {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

ScriptReader::~ScriptReader() { std::free(buffer_); }

bool ScriptReader::Next() {
  errno = 0;
  const ssize_t length = getline(&buffer_, &capacity_, file_);
  if (length < 0) {
    // Not at the end: a read failed, or the line did not fit in memory.
    if (std::ferror(file_) || !std::feof(file_)) read_error_ = errno != 0 ? errno : EIO;
    return false;
  }
  line_ = std::string_view(buffer_, static_cast<std::size_t>(length));
  if (line_.ends_with('\n')) line_.remove_suffix(1);
  if (++line_number_ == 1 && line_.starts_with(kByteOrderMark)) {
    line_.remove_prefix(kByteOrderMark.size());
  }
  return true;
}

}  // namespace session
