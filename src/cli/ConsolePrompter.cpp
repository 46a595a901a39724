/*
 * Answers message boxes on the console: the text goes to the error output and the harmless button
 * for the box type is returned.
 */
#include "cli/ConsolePrompter.h"

namespace zn::cli {

int ConsolePrompter::Show(const std::u16string& text, const std::u16string&, uint32_t flags) {
  console_.Err(text + u"\r\n");
  // Only the low four bits of the flags, which hold the button set, choose the answer.
  switch (flags & 0xF) {
    case platform::kMbYesNo:
    case platform::kMbYesNoCancel:
      return platform::kIdNo;
    case platform::kMbOkCancel:
    case platform::kMbRetryCancel:
      return platform::kIdCancel;
    case platform::kMbAbortRetryIgnore:
      return platform::kIdAbort;
    default:
      return platform::kIdOk;
  }
}

void ConsolePrompter::Note(const std::u16string& text) {
  console_.Err(text + u"\r\n");
}

}  // namespace zn::cli
