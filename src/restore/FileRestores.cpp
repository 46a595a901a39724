/*
 * Picks the entries of one element from the current archive, extracts them into a target folder
 * and records the outcome in the report and the element's picture: 9 while working, then 1 or 0,
 * or 2 when no single file matched. Single files are picked by exact name or by extension mask.
 * One of them may then take the target's name, with an existing file kept under KeptName. Folders
 * take every entry below ZipFolder with its sub-path. Folder entries and entries outside ZipFolder
 * never count, so the caller sets the element folder first.
 */
#include "restore/FileRestores.h"

#include "archive/EntryName.h"
#include "backup/BackupReport.h"
#include "foundation/Paths.h"
#include "text/Case.h"

namespace zn::restore {

namespace {

// Lists of the junk-mail filter and Firefox's bookmark export are no signatures.
bool Excluded(std::u16string_view extension, std::u16string_view fileName) {
  // The extension passed is the mask's (".htm" from "*.htm"), so "bookmarks.html" is left out by
  // the same mask that takes ".html" files.
  if (text::EqualsNoCase(extension, u".txt"))
    return text::EqualsNoCase(fileName, u"Junk Senders.txt") ||
           text::EqualsNoCase(fileName, u"Adult Content Senders.txt");
  return text::EqualsNoCase(extension, u".htm") && text::EqualsNoCase(fileName, u"bookmarks.html");
}

bool InElementFolder(const archive::EntryInfo& entry, const std::u16string& zipFolder) {
  // The prefix test ignores case; an empty ZipFolder (flat layouts) lets every file entry in.
  return !entry.folder && (zipFolder.empty() || text::StartsWithNoCase(entry.name, zipFolder));
}

std::u16string ExtensionOf(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  return dot == std::u16string_view::npos ? std::u16string() : std::u16string(name.substr(dot));
}

}  // namespace

std::u16string KeptName(std::u16string_view path) {
  std::u16string kept(path);
  const size_t dot = kept.rfind(u'.');
  const size_t slash = kept.rfind(u'\\');
  // No dot, a dot inside a folder name or a trailing dot leaves no extension to alter:
  // "C:\a.b\file" becomes "C:\a.b\file_", and "x." becomes "x._".
  if (dot == std::u16string::npos || (slash != std::u16string::npos && dot < slash) || dot + 1 == kept.size())
    return kept + u"_";
  kept.back() = u'_';
  return kept;
}

bool RestoreSingleFile(RestoreContext& run, RestoreArchive& archive, std::u16string_view pictureKey,
                       const std::u16string& targetPath, bool rename, std::u16string_view title,
                       std::u16string_view mask) {
  run.Picture(pictureKey, 9);
  const std::u16string folder = foundation::WithBackslash(archive::FolderPart(targetPath));
  std::vector<size_t> chosen;
  std::u16string fileToInstall;
  const auto& entries = archive.Reader().Entries();
  const bool byExtension = mask.find(u"*.") != std::u16string_view::npos;
  const std::u16string shown = byExtension ? std::u16string(mask.substr(1)) : std::u16string(mask);
  for (size_t i = 0; i < entries.size(); ++i) {
    const archive::EntryInfo& entry = entries[i];
    if (!InElementFolder(entry, archive.ZipFolder())) continue;
    const std::u16string_view name = entry.FileName();
    if (byExtension) {
      // This is a substring match: "a.HTML" gives ".HTML", which holds ".htm", so it is taken;
      // with several matches the last one becomes fileToInstall.
      if (text::FindNoCase(ExtensionOf(name), shown) == std::u16string_view::npos || Excluded(shown, name))
        continue;
      chosen.push_back(i);
      fileToInstall = std::u16string(name);
    } else if (text::EqualsNoCase(name, mask)) {
      chosen.push_back(i);
      fileToInstall = std::u16string(mask);
      // Only the first entry of that exact name is taken.
      break;
    }
  }
  if (chosen.empty()) {
    run.Picture(pictureKey, 2);
    return true;
  }
  if (!title.empty()) {
    run.report.Add({});
    run.report.Add(title);
    run.report.Add(u"Extrahieren nach: " + folder);
  }
  const Extracted extracted = archive.Extract(chosen, folder, false);
  bool ok = extracted.files > 0;
  if (!ok) run.ReportAndShow(NotRestoredText(shown));
  // There is no rename when the file already landed at targetPath (compared without case); the old
  // target is set to normal attributes before it is kept aside.
  if (ok && rename && !text::EqualsNoCase(targetPath, folder + fileToInstall)) {
    auto& files = run.platform.files;
    if (files.FileExists(targetPath)) {
      files.SetAttributes(targetPath, platform::kAttrNormal);
      files.Rename(targetPath, KeptName(targetPath), true);
    }
    if (files.Rename(folder + fileToInstall, targetPath, false))
      run.report.Add(u"Umbenennen nach: " + targetPath);
  }
  run.report.Separator();
  run.report.Add({});
  // A failed rename leaves the picture at 1; only the extraction decides it.
  run.Picture(pictureKey, ok ? 1 : 0);
  return ok;
}

bool RestoreFolder(RestoreContext& run, RestoreArchive& archive, std::u16string_view pictureKey,
                   const std::u16string& targetFolder, std::u16string_view errorText,
                   std::u16string_view title) {
  run.Picture(pictureKey, 9);
  run.report.Separator();
  run.report.Add({});
  run.report.Add(title);
  if (archive.ZipFolder().empty()) return true;
  std::vector<size_t> chosen;
  const auto& entries = archive.Reader().Entries();
  for (size_t i = 0; i < entries.size(); ++i)
    if (InElementFolder(entries[i], archive.ZipFolder())) chosen.push_back(i);
  if (chosen.empty()) return true;
  run.report.Add(u"Ordner: " + targetFolder);
  const Extracted extracted = archive.Extract(chosen, foundation::WithBackslash(targetFolder), true);
  // A mix of restored and failed files gives false and picture 0, but errorText is shown only when
  // no file came back.
  const bool ok = extracted.files > 0 && !extracted.failed;
  if (extracted.files == 0) run.ReportAndShow(errorText);
  run.Picture(pictureKey, ok ? 1 : 0);
  return ok;
}

}  // namespace zn::restore
