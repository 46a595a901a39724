/*
 * Helpers that let restore tests build backup archives and then inspect what the restore did. The
 * constructor fills the session with fixed archive, profile, office-version and folder values and
 * creates those folders in the platform file system. WriteAndOpen zips the preference entries into
 * an inner archive, nests that archive together with the outer entries into a password-protected
 * backup at session.archivePath, and opens it through the archive member. The query helpers read
 * current-user keys through platform.registry and return empty results when a key is missing,
 * while Reported and ReportMentions search the report's lines.
 */
#include "RestoreFixture.h"

#include "archive/ZipWriter.h"
#include "backup/BackupArchive.h"
#include "foundation/HexText.h"
#include "outlook/ProfileLayout.h"
#include "restore/ProfileStaging.h"
#include "text/Utf.h"

namespace zn::test {

namespace {

// Writes the entries as a zip file at path with one thread, then reads the finished file back so
// its bytes can be nested in another archive.
std::string ZipBytes(platform::Platform& platform, const std::u16string& path, const Entries& entries,
                     const std::string& password) {
  archive::WriterOptions options;
  options.threads = 1;
  options.password = password;
  archive::ZipWriter writer(archive::ArchivePorts::Of(platform), path, options);
  for (const auto& [name, bytes] : entries) writer.AddFromMemory(name, bytes);
  // Close has to come before ReadAll, because the file is complete only after the writer is
  // closed.
  writer.Close();
  std::string bytes;
  platform.files.ReadAll(path, bytes);
  return bytes;
}

}  // namespace

RestoreFixture::RestoreFixture(platform::Platform& platform) : platform(platform) {
  session.archivePath = std::u16string(kBackupFolder) + u"Outlook_2026-12-12_10-30-00.zentrova";
  session.VerBackupFile = 11;
  session.BackupedOfficeVersion = u"16";
  session.BackupedProfile = u"Outlook";
  session.cur = u"16";
  session.RegTreeToUse = kProfilesRoot;
  session.PersonalPath = u"C:\\Users\\Anna\\Documents\\";
  session.ZNTempDir = u"C:\\Users\\Anna\\AppData\\Local\\Temp\\Zentrova\\";
  session.BackupPath = kBackupFolder;
  session.ZNUFiles.ProfilName = u"Outlook";
  platform.files.MakeFolders(session.ZNTempDir);
  platform.files.MakeFolders(kBackupFolder);
  platform.files.MakeFolders(session.PersonalPath);
}

bool RestoreFixture::WriteAndOpen(const BackupContent& content) {
  // The inner preferences archive is built as a temporary file and only its bytes are kept. The
  // file is removed at once, and the outer entries are appended after it.
  Entries outer{{std::u16string(backup::kPrefsArchive),
                 ZipBytes(platform, session.ZNTempDir + u"gebaut.zip", content.prefs, {})}};
  platform.files.RemoveFile(session.ZNTempDir + u"gebaut.zip");
  outer.insert(outer.end(), content.outer.begin(), content.outer.end());
  ZipBytes(platform, session.archivePath, outer, content.password);
  // The session is given the same password the outer archive was written with.
  session.ZipPassword = content.password;
  // Both steps must succeed. If the reopen fails, the inner archive is not attempted.
  return archive.ReopenBackup() && archive.UseInnerArchive(backup::kPrefsArchive);
}

void RestoreFixture::PutFile(std::u16string_view path, std::string_view bytes) {
  // The parent folder, everything before the last backslash, is created before the file is
  // written.
  platform.files.MakeFolders(path.substr(0, path.rfind(u'\\')));
  platform.files.WriteAll(path, bytes);
}

std::u16string RestoreFixture::Target() const {
  // For example kProfilesRoot + "\\Outlook", since the constructor sets the profile name to
  // Outlook.
  return session.RegTreeToUse + u"\\" + session.ZNUFiles.ProfilName;
}

std::u16string RestoreFixture::Staged() const {
  return restore::StagingProfileKey(session);
}

std::u16string RestoreFixture::TargetAccounts() const {
  return outlook::KeyPath(Target(), outlook::layout::kAccountManager);
}

// Needs an exact line match, while ReportMentions below accepts any substring.
bool RestoreFixture::Reported(std::u16string_view line) const {
  for (const auto& l : report.Lines())
    if (l == line) return true;
  return false;
}

bool RestoreFixture::ReportMentions(std::u16string_view text) const {
  for (const auto& l : report.Lines())
    if (l.find(text) != std::u16string::npos) return true;
  return false;
}

std::vector<std::u16string> RestoreFixture::Subkeys(std::u16string_view key) const {
  auto opened = platform.registry.OpenKey(platform::RegRoot::CurrentUser, key, platform::kKeyRead);
  // A missing key yields an empty list, not a failure.
  return opened ? opened->SubKeyNames() : std::vector<std::u16string>{};
}

bool RestoreFixture::KeyExists(std::u16string_view key) const {
  return platform.registry.OpenKey(platform::RegRoot::CurrentUser, key, platform::kKeyRead) != nullptr;
}

std::optional<platform::RegValue> RestoreFixture::Value(std::u16string_view key,
                                                        std::u16string_view name) const {
  auto opened = platform.registry.OpenKey(platform::RegRoot::CurrentUser, key, platform::kKeyRead);
  return opened ? opened->ReadValue(name) : std::nullopt;
}

std::string Utf16File(std::u16string_view text) {
  return text::Utf16FileBytes(text);
}

std::u16string HexOfBytes(const Bytes& bytes) {
  // The bytes are viewed as chars, without copying, to match the string_view parameter.
  return foundation::HexOfBytes(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::u16string HexText(std::u16string_view text) {
  return HexOfBytes(Utf16Bytes(text, true));
}

}  // namespace zn::test
