#pragma once
// TTheIniFile, the INI component of the main program and the installer: one file, one current
// section, typed readers and writers with error codes.

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/IniFileBytes.h"
#include "foundation/IniText.h"
#include "platform/Platform.h"

namespace zn::foundation {

enum TIniLocation : int { loWinDir = 0, loProgDir = 1, loUser = 2, loDefUser = 3 };

// A file error of the INI component; ErrorCode of the component tells which.
class EIniFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TTheIniFile {
 public:
  explicit TTheIniFile(platform::Platform& platform);

  std::u16string IniFileName;
  TIniLocation IniLocation = loUser;
  std::u16string Section;

  void SetDefFilePath(std::u16string_view folder);
  const std::u16string& DefFilePath() const { return defFilePath_; }

  // Setting Open to true resolves the full path and checks that the file can be used.
  void SetOpen(bool open);
  bool Open() const { return open_; }
  const std::u16string& FullPath() const { return fullPath_; }
  int ErrorCode() const { return errorCode_; }
  std::u16string ErrorCodeStr() const;

  std::u16string RStr(std::u16string_view key);
  void WStr(std::u16string_view key, std::u16string_view value);
  int RInt(std::u16string_view key);
  void WInt(std::u16string_view key, int value);
  bool RBool(std::u16string_view key);
  bool RBool_NULLisTrue(std::u16string_view key);
  void WBool(std::u16string_view key, bool value);
  std::vector<std::u16string> ReadASection();
  // One "key=value" line per entry of the given section.
  std::vector<std::u16string> ReadSectionValues(std::u16string_view section);
  void EraseSection();
  // Closes and deletes the file, then opens it again, empty.
  void EraseIniFile();
  void WriteComment(const std::vector<std::u16string>& lines, char16_t commentChar = u';');
  void WriteCommentStr(std::u16string_view text, char16_t commentChar = u';');

 private:
  // Whether a read or write may go ahead; shows the component's messages when not.
  bool Ready(bool showMessages);
  // The entry as stored, or nullopt (error -1) when absent.
  std::optional<std::u16string> Lookup(std::u16string_view key);
  IniText Load();
  void Store(const IniText& ini);
  [[noreturn]] void Fail(uint32_t windowsError);

  platform::Platform& platform_;
  std::u16string windowsFolder_;
  std::u16string programFolder_;
  std::u16string defFilePath_;
  std::u16string fullPath_;
  bool open_ = false;
  int errorCode_ = 0;
  IniEncoding encoding_ = IniEncoding::Ansi;
};

}  // namespace zn::foundation
