/*
 * Splits an install-script file entry at its first semicolon into a trimmed name and trimmed
 * options. It then reads the options in a fixed order: an OVERWRITEWARN= question ends parsing,
 * EXEC is cut off next, REGISTER ends parsing, and whatever remains is the relative target. The
 * two helpers prepare the question the installer shows and the name a packed program gets on disk.
 */
#include "setup/FileEntry.h"

#include "text/Case.h"
#include "text/Format.h"
#include "text/Trim.h"

namespace zn::setup {

namespace {

constexpr std::u16string_view kOverwriteWarn = u"OVERWRITEWARN=";

}  // namespace

FileEntry ParseFileEntry(std::u16string_view entry) {
  FileEntry result;
  auto semicolon = entry.find(u';');
  result.name = text::Trim(entry.substr(0, semicolon));
  std::u16string options =
      semicolon == std::u16string_view::npos ? std::u16string() : text::Trim(entry.substr(semicolon + 1));
  // With a question, nothing else in the options is read; the whole rest after the equals sign is
  // the question text.
  if (options.starts_with(kOverwriteWarn)) {
    result.overwriteQuestion = options.substr(kOverwriteWarn.size());
    return result;
  }
  if (auto exec = options.find(u"EXEC"); exec != std::u16string::npos) {
    result.exec = true;
    // Everything from EXEC on is dropped, so "sub\a.exe EXEC" leaves the target "sub\a.exe".
    options = text::Trim(std::u16string_view(options).substr(0, exec));
  }
  if (options.find(u"REGISTER") != std::u16string::npos) {
    result.registerServer = true;
    // REGISTER leaves relativeTarget empty, so the file goes to its default place.
    return result;
  }
  result.relativeTarget = options;
  return result;
}

std::u16string OverwriteQuestionText(std::u16string_view question, std::u16string_view name) {
  std::u16string text;
  for (size_t i = 0; i < question.size(); ++i) {
    // A backslash followed by n, two characters in the script, becomes one carriage return; a lone
    // trailing backslash is kept as it is.
    if (question[i] == u'\\' && i + 1 < question.size() && question[i + 1] == u'n') {
      text += u'\r';
      ++i;
    } else {
      text += question[i];
    }
  }
  return text::Format(text, {name});
}

std::u16string UnpackedProgramName(std::u16string_view path) {
  if (text::FindNoCase(path, u".ex_") == std::u16string_view::npos) return std::u16string(path);
  auto dot = path.rfind(u'.');
  auto slash = path.rfind(u'\\');
  // With no dot after the last backslash, ".exe" is appended; otherwise the extension is replaced,
  // so "prog.ex_" becomes "prog.exe".
  if (dot == std::u16string_view::npos || (slash != std::u16string_view::npos && dot < slash))
    return std::u16string(path) + u".exe";
  return std::u16string(path.substr(0, dot)) + u".exe";
}

}  // namespace zn::setup
