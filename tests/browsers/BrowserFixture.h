#pragma once
// A user's machine in memory for the browser tests: registry, files and running programs of the
// fake platform, an archive written by a backup function and read back, and (natively) host
// tools for real SQLite files and outside ZIP readers.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "browsers/BrowserResult.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::browsers::test {

inline constexpr char16_t kLocal[] = u"C:\\Users\\Anna\\AppData\\Local\\";
inline constexpr char16_t kRoaming[] = u"C:\\Users\\Anna\\AppData\\Roaming\\";
inline constexpr char16_t kArchive[] = u"C:\\Sicherung\\browser.zip";

using BackupFunction = BrowserResult (*)(platform::Platform&, archive::ZipWriter&, std::u16string_view, bool,
                                         const BrowserReport&);

class BrowserFixture : public testing::Test {
 protected:
  BrowserFixture();

  // HKLM "SOFTWARE\Clients\StartMenuInternet\<key>" with a default value.
  void RegisterStartMenu(std::u16string_view key);
  void WriteString(int root, std::u16string_view path, std::u16string_view name, std::u16string_view value);
  void AddFile(std::u16string_view path, std::string_view bytes = "x") { fake.files.AddFile(path, bytes); }

  // Runs the backup into a fresh archive and returns its result; EntryNames() lists the entries.
  BrowserResult Backup(BackupFunction function, std::u16string_view prefix, bool fullReport = false);
  std::vector<std::u16string> EntryNames();
  archive::ZipReader OpenArchive();

  zn::test::FakePlatform fake;
  std::vector<std::u16string> report;
};

#ifndef _WIN32
// Host helpers of the native build.
std::string HostTempFolder();
void RemoveHostFolder(const std::string& folder);
// Runs a shell command; its exit code, and its output in output.
int RunHost(const std::string& command, std::string& output);
std::string ReadHostFile(const std::string& path);
void WriteHostFile(const std::string& path, std::string_view bytes);
#endif

}  // namespace zn::browsers::test
