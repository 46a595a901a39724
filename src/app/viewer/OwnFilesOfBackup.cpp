/*
 * Reads the list of own files stored in a backup and prepares it for display. ReadOwnFiles reads
 * the first matching list entry and reports an encrypted entry as its own outcome, without
 * throwing. Every name is passed through ShownOwnFileName. Lines taken from a volume shadow copy
 * are shortened to the part below the documents folder named in the comment.
 */
#include "app/viewer/OwnFilesOfBackup.h"

#include <algorithm>

#include "backup/ArchiveMetadata.h"
#include "backup/OwnFilesListFile.h"
#include "foundation/Paths.h"
#include "text/Case.h"

namespace zn::app::viewer {
namespace {

constexpr char16_t kShadowMark[] = u"VolumeShadowCopy";

std::u16string BelowDocuments(std::u16string_view line, std::u16string_view documents) {
  // Lines without the shadow mark, or with no documents folder given, are kept unchanged.
  if (text::FindNoCase(line, kShadowMark) == std::u16string_view::npos || documents.empty())
    return std::u16string(line);
  const size_t at = text::FindNoCase(line, documents);
  if (at == std::u16string_view::npos) return std::u16string(line);
  // With a documents folder of "\Users\Docs" after its drive is cut off,
  // "...VolumeShadowCopy1\Users\Docs\a.txt" becomes "a.txt".
  std::u16string_view rest = line.substr(at + documents.size());
  if (!rest.empty() && rest.front() == u'\\') rest.remove_prefix(1);
  return std::u16string(rest);
}

}  // namespace

std::u16string ShownOwnFileName(std::u16string_view stored, std::u16string_view comment) {
  const std::u16string folder = foundation::WithoutBackslash(
      backup::DecodeCommentText(backup::ReadCommentValue(comment, u"UserPaths", u"MyDocsFolder")));
  return BelowDocuments(stored, folder.substr(foundation::DrivePart(folder).size()));
}

OwnFiles ReadOwnFiles(archive::ZipReader& reader, std::u16string_view comment,
                      const platform::CodePage& codePage) {
  OwnFiles files;
  const std::vector<size_t> found = reader.Find(backup::kOwnFilesListEntry);
  // With no list entry, the names are empty and outcome keeps its default value.
  if (found.empty()) return files;
  std::string bytes;
  try {
    bytes = reader.ReadToMemory(found.front());
  } catch (const archive::ArchiveError& error) {
    // Only a missing or wrong password is taken as Encrypted. Every other archive error goes to
    // the caller.
    if (error.code() != archive::ErrorCode::PasswordMissing &&
        error.code() != archive::ErrorCode::WrongPassword)
      throw;
    files.outcome = OwnFilesRead::Encrypted;
    return files;
  }
  for (const std::u16string& line : backup::OwnFilesListNames(bytes, codePage))
    files.names.push_back(ShownOwnFileName(line, comment));
  // Sorted in plain code-unit order, so the order is case-sensitive.
  std::sort(files.names.begin(), files.names.end());
  files.outcome = OwnFilesRead::Read;
  return files;
}

}  // namespace zn::app::viewer
