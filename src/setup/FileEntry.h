#pragma once
// One entry of the file lists of an install script: "name" or "name;options", where the options
// are a question before overwriting ("OVERWRITEWARN=..."), "EXEC" (start after copying),
// "REGISTER" (self-registration) and a target path relative to the installation folder.

#include <optional>
#include <string>
#include <string_view>

namespace zn::setup {

struct FileEntry {
  std::u16string name;                              // source, relative to the setup folder
  std::optional<std::u16string> overwriteQuestion;  // asked when the file exists already
  bool exec = false;
  bool registerServer = false;
  std::u16string relativeTarget;  // folder and name below the installation folder, or empty
};

FileEntry ParseFileEntry(std::u16string_view entry);

// The question of OVERWRITEWARN= as shown: each backslash-n a carriage return, %s the file name.
std::u16string OverwriteQuestionText(std::u16string_view question, std::u16string_view name);

// A path containing ".ex_" gets the extension ".exe" (packed programs on the setup medium).
std::u16string UnpackedProgramName(std::u16string_view path);

}  // namespace zn::setup
