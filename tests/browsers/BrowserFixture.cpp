/*
 * Builds the browser tests' machine on a FakePlatform, runs a backup function into a fresh archive
 * at kArchive, and reads that archive back. Backup first removes the previous archive. It then
 * passes the writer and a callback that appends each report line to report, adds the ZNTFILES.TMP
 * marker and closes the archive. OpenArchive and EntryNames read the closed archive, and
 * EntryNames hides the marker. In the native build there are also host helpers for a temp folder,
 * shell commands and whole-file reads and writes.
 */
#include "BrowserFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include "foundation/RegistryHelpers.h"

namespace zn::browsers::test {

// C:\Sicherung holds kArchive; kLocal and kRoaming are the roots the tests build browser paths on.
BrowserFixture::BrowserFixture() {
  fake.files.AddFolder(u"C:\\Sicherung");
  fake.files.AddFolder(kLocal);
  fake.files.AddFolder(kRoaming);
}

// The key's default value is set to the key name itself.
void BrowserFixture::RegisterStartMenu(std::u16string_view key) {
  WriteString(foundation::kRootLocalMachine, u"SOFTWARE\\Clients\\StartMenuInternet\\" + std::u16string(key),
              u"", key);
}

void BrowserFixture::WriteString(int root, std::u16string_view path, std::u16string_view name,
                                 std::u16string_view value) {
  foundation::RegistryHelpers registry(fake.registry, fake.system);
  // A failed ASSERT here returns only from this helper; the calling test goes on.
  ASSERT_TRUE(registry.WriteString(root, path, name, value));
}

BrowserResult BrowserFixture::Backup(BackupFunction function, std::u16string_view prefix, bool fullReport) {
  // report is not cleared here, so lines from several Backup calls in one test accumulate.
  if (fake.files.FileExists(kArchive)) fake.files.RemoveFile(kArchive);
  archive::ZipWriter writer(archive::ArchivePorts::Of(fake.platform), kArchive, {});
  BrowserResult result = function(fake.platform, writer, prefix, fullReport,
                                  [this](std::u16string_view line) { report.emplace_back(line); });
  writer.AddFromMemory(u"ZNTFILES.TMP", "");  // keeps the archive valid when the step stored nothing
  writer.Close();
  return result;
}

archive::ZipReader BrowserFixture::OpenArchive() {
  return archive::ZipReader(archive::ArchivePorts::Of(fake.platform), kArchive);
}

std::vector<std::u16string> BrowserFixture::EntryNames() {
  std::vector<std::u16string> names;
  archive::ZipReader reader = OpenArchive();
  for (const auto& entry : reader.Entries()) {
    if (entry.name != u"ZNTFILES.TMP") names.push_back(entry.name);
  }
  // Sorted, so tests can compare against sorted expected lists.
  std::sort(names.begin(), names.end());
  return names;
}

#ifndef _WIN32
std::string HostTempFolder() {
  // mkdtemp replaces the XXXXXX in place. On failure, the failure is recorded and the pattern
  // comes back unchanged with the slash added.
  std::string pattern = (std::filesystem::temp_directory_path() / "zn-browsers-XXXXXX").string();
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "no temp folder";
  return pattern + "/";
}

void RemoveHostFolder(const std::string& folder) {
  std::filesystem::remove_all(folder);
}

int RunHost(const std::string& command, std::string& output) {
  output.clear();
  // Stderr is merged into the output, which is read in 4096-byte chunks until the end. A popen
  // failure gives -1.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  int status = pclose(pipe);
  // pclose returns a wait status: the exit code if the command exited, otherwise -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadHostFile(const std::string& path) {
  // A file that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteHostFile(const std::string& path, std::string_view bytes) {
  // Binary mode writes the bytes without newline translation and replaces any existing file.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

#endif

}  // namespace zn::browsers::test
