/*
 * Cuts the program path off a raw command line and trims the blanks that follow.
 */
#include "foundation/CommandLine.h"

#include "text/Trim.h"

namespace zn::foundation {

std::u16string CommandLineTail(std::u16string_view commandLine) {
  size_t end;
  if (!commandLine.empty() && commandLine[0] == u'"') {
    end = commandLine.find(u'"', 1);
    // An opening quote with no closing one makes the whole line the path, so the tail is empty.
    end = end == std::u16string_view::npos ? commandLine.size() : end + 1;
  } else {
    end = commandLine.find(u' ');
    if (end == std::u16string_view::npos) end = commandLine.size();
  }
  return text::TrimLeft(commandLine.substr(end));
}

}  // namespace zn::foundation
