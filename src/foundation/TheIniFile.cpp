/*
 * Gives typed access to one INI file. The caller sets IniFileName, IniLocation and Section, then
 * calls SetOpen(true), which resolves fullPath_ from the location. Every read or write then loads
 * the whole file, works on an IniText and, for writes, stores it back in the encoding found at the
 * last load. Load and Store raise EIniFileError through Fail after setting errorCode_; readers
 * catch it and report through ErrorCode, while WStr, EraseSection and the comment writers let it
 * reach the caller.
 */
#include "foundation/TheIniFile.h"

#include "foundation/IniFileBytes.h"
#include "foundation/Paths.h"
#include "text/Numbers.h"
#include "text/Utf.h"

namespace zn::foundation {

namespace {

// The component's error numbers: Windows file errors as they are, the critical-error range
// (write protection, drive not ready, device faults) moved up by 131.
int IoErrorCode(uint32_t windowsError) {
  // Example: 21 becomes 152 and 19 becomes 150, the numbers ErrorCodeStr names DriveNotReady and
  // DiskIsWriteProtected.
  if (windowsError >= 19 && windowsError <= 31) return static_cast<int>(windowsError) + 131;
  return static_cast<int>(windowsError);
}

std::u16string FolderOf(std::u16string_view path) {
  size_t slash = path.find_last_of(u'\\');
  return slash == std::u16string_view::npos ? std::u16string() : std::u16string(path.substr(0, slash + 1));
}

}  // namespace

TTheIniFile::TTheIniFile(platform::Platform& platform)
    : platform_(platform),
      windowsFolder_(WithBackslash(platform.folders.Path(platform::ShellFolder::Windows))),
      programFolder_(FolderOf(platform.system.ProgramPath())) {}

void TTheIniFile::SetDefFilePath(std::u16string_view folder) {
  defFilePath_ = folder.empty() ? std::u16string() : WithBackslash(folder);
}

std::u16string TTheIniFile::ErrorCodeStr() const {
  switch (errorCode_) {
    case 0: return u"NoError";
    case 2: return u"FileNotFound";
    case 3: return u"PathNotFound";
    case 5: return u"FileAccessDenied";
    case 100: return u"DiskReadError";
    case 101: return u"DiskWriteError";
    case 150: return u"DiskIsWriteProtected";
    case 152: return u"DriveNotReady";
    case 160: return u"DeviceWriteFault";
    case 161: return u"DeviceReadFault";
    case 162: return u"HardwareFailure";
    case -2: return u"NoInteger";
    case -1: return u"EntryNotFound";
    default: return u"Unknown Error";
  }
}

void TTheIniFile::SetOpen(bool open) {
  // Cleared first, so any early return below leaves the file closed.
  open_ = false;
  if (!open) return;
  errorCode_ = 0;
  std::u16string path;
  switch (IniLocation) {
    case loUser: path = IniFileName; break;
    case loProgDir: path = programFolder_ + IniFileName; break;
    case loDefUser: path = defFilePath_ + IniFileName; break;
    case loWinDir: path = windowsFolder_ + IniFileName; break;
  }
  auto& files = platform_.files;
  auto info = files.Stat(path);
  // The read-only attribute is swapped for archive so that later stores can write the file.
  if (info && !info->IsFolder() && (info->attributes & platform::kAttrReadOnly)) {
    if (!files.SetAttributes(path, platform::kAttrArchive)) {
      errorCode_ = platform::kErrorAccessDenied;
      platform_.prompter.Note(u"Kann Schreibschutz von " + path + u" nicht entfernen!");
      return;
    }
  }
  if (!files.FileExists(path)) {
    errorCode_ = platform::kErrorFileNotFound;
    // Probes writability by writing an empty file and removing it again; on success the code stays
    // FileNotFound and the file is still absent.
    if (uint32_t rc = files.WriteAll(path, "")) {
      errorCode_ = IoErrorCode(rc);
      return;
    }
    files.RemoveFile(path);
  }
  fullPath_ = path;
  open_ = true;
}

bool TTheIniFile::Ready(bool showMessages) {
  if (Section.empty()) {
    if (showMessages) platform_.prompter.Note(u"Ini-Fehler: Bitte Section angeben.");
    return false;
  }
  if (IniFileName.empty()) {
    if (showMessages) platform_.prompter.Note(u"Ini-Fehler: Bitte Dateiname angeben.");
    return false;
  }
  return open_;
}

IniText TTheIniFile::Load() {
  std::string bytes;
  uint32_t rc = platform_.files.ReadAll(fullPath_, bytes);
  // A missing file reads as empty text, so the first write creates it.
  if (rc == platform::kErrorFileNotFound) return IniText();
  if (rc != 0) Fail(rc);
  IniFileText file = DecodeIniFile(bytes, platform_.codePage);
  // Remembered for Store; a store with no earlier load uses the Ansi default.
  encoding_ = file.encoding;
  return IniText(file.text);
}

void TTheIniFile::Store(const IniText& ini) {
  if (uint32_t rc = platform_.files.WriteAll(fullPath_, EncodeIniFile(ini.Text(), encoding_, platform_.codePage))) {
    Fail(rc);
  }
}

void TTheIniFile::Fail(uint32_t windowsError) {
  errorCode_ = IoErrorCode(windowsError);
  throw EIniFileError("INI file " + text::ToUtf8(fullPath_) + ": " + text::ToUtf8(ErrorCodeStr()));
}

std::optional<std::u16string> TTheIniFile::Lookup(std::u16string_view key) {
  // On failure errorCode_ is left as it was.
  if (!Ready(true)) return std::nullopt;
  errorCode_ = 0;
  std::optional<std::u16string> value;
  try {
    value = Load().Get(Section, key);
  } catch (const EIniFileError&) {
    return std::nullopt;  // a read reports through ErrorCode
  }
  // Distinct from I/O errors, which Fail has already recorded before the catch returns.
  if (!value) errorCode_ = -1;
  return value;
}

std::u16string TTheIniFile::RStr(std::u16string_view key) {
  auto value = Lookup(key);
  if (!value || value->empty()) {
    // An empty entry counts as not found, but an I/O error code already set is kept.
    if (errorCode_ == 0) errorCode_ = -1;
    return u"";
  }
  return *value;
}

int TTheIniFile::RInt(std::u16string_view key) {
  auto value = Lookup(key);
  if (!value) return -1;
  auto number = text::ParseInt(*value);
  if (!number) {
    // Example: "12a" leaves -2 (NoInteger) and returns -1.
    errorCode_ = -2;
    return -1;
  }
  return *number;
}

bool TTheIniFile::RBool(std::u16string_view key) {
  auto value = Lookup(key);
  return value && *value == u"1";
}

bool TTheIniFile::RBool_NULLisTrue(std::u16string_view key) {
  auto value = Lookup(key);
  // A missing entry and a failed read are both true here.
  return !value || *value == u"1";
}

void TTheIniFile::WStr(std::u16string_view key, std::u16string_view value) {
  if (!Ready(true)) return;
  errorCode_ = 0;
  IniText ini = Load();
  ini.Set(Section, key, value);
  Store(ini);
}

void TTheIniFile::WInt(std::u16string_view key, int value) { WStr(key, text::IntText(value)); }

void TTheIniFile::WBool(std::u16string_view key, bool value) { WStr(key, value ? u"1" : u"0"); }

std::vector<std::u16string> TTheIniFile::ReadASection() {
  if (!Ready(false)) return {};
  try {
    return Load().Keys(Section);
  } catch (const EIniFileError&) {
    return {};
  }
}

std::vector<std::u16string> TTheIniFile::ReadSectionValues(std::u16string_view section) {
  std::vector<std::u16string> lines;
  // Uses the given section, not Section, and skips Ready, so it needs only an open file.
  if (!open_) return lines;
  try {
    for (const auto& [key, value] : Load().Entries(section)) lines.push_back(key + u"=" + value);
  } catch (const EIniFileError&) {
  }
  return lines;
}

void TTheIniFile::EraseSection() {
  if (!Ready(true)) return;
  IniText ini = Load();
  // The file is rewritten only when the section was there.
  if (ini.EraseSection(Section)) Store(ini);
}

void TTheIniFile::EraseIniFile() {
  open_ = false;
  platform_.files.RemoveFile(fullPath_);
  SetOpen(true);
}

void TTheIniFile::WriteComment(const std::vector<std::u16string>& lines, char16_t commentChar) {
  if (!open_) return;
  IniText ini = Load();
  for (const auto& line : lines) ini.AppendLine(std::u16string(1, commentChar) + line);
  Store(ini);
  // Reopening resolves the path and runs the checks again after the rewrite.
  SetOpen(true);
}

void TTheIniFile::WriteCommentStr(std::u16string_view text, char16_t commentChar) {
  WriteComment({std::u16string(text)}, commentChar);
}

}  // namespace zn::foundation
