/*
 * Holds the archive a restore reads from, switching between the outer backup and an inner archive
 * extracted into the temp folder. ReopenBackup drops any open reader, opens the backup through the
 * retrying opener and sets the session's password on it. UseInnerArchive finds the named entry,
 * extracts it into the temp folder and replaces the reader with one on that copy, so later Find
 * and Extract calls work on the inner archive until the backup is reopened. Extract adds a name
 * hook and hands its options to ExtractWith, which runs the engine and folds its result or error
 * into Extracted.
 */
#include "restore/RestoreArchive.h"

#include <algorithm>

#include "archive/EntryName.h"
#include "backup/OpenWithRetry.h"
#include "text/Case.h"

namespace zn::restore {

RestoreArchive::RestoreArchive(RestoreContext& run, RestoreArchiveEvents& events)
    : run_(run), events_(events) {}

// Close releases the reader that may be working on the last inner archive before that archive's
// file and every other recorded copy is removed.
RestoreArchive::~RestoreArchive() {
  Close();
  for (const auto& file : innerFiles_) run_.platform.files.RemoveFile(file);
}

void RestoreArchive::Close() {
  reader_.reset();
  inner_ = false;
}

// The events object is passed to the opener. On failure the message is shown here, and reader_
// stays empty, so Open() is false.
bool RestoreArchive::OpenWithRetry(const std::u16string& path) {
  reader_ = backup::OpenWithRetry(run_.platform, run_.report, run_.observer, path, &events_);
  if (!reader_) {
    run_.ShowError(backup::OpenFailureText(path));
    return false;
  }
  reader_->SetPassword(run_.session.ZipPassword);
  return true;
}

// Close comes first, so an open inner archive is given up and inner_ is false even when the reopen
// then fails.
bool RestoreArchive::ReopenBackup() {
  Close();
  if (!OpenWithRetry(run_.session.archivePath)) return false;
  if (run_.report.FullReport()) {
    run_.report.Add(u"Zip.Filename: " + run_.session.archivePath);
    run_.report.AddFull(u"Zip.Filename: " + run_.session.archivePath);
  }
  return true;
}

bool RestoreArchive::UseInnerArchive(std::u16string_view name) {
  // The backup is opened only when no reader exists; when a reader is already open, even one on
  // another inner archive, the entry is searched in that archive.
  if (!reader_ && !ReopenBackup()) return false;
  if (run_.report.FullReport()) {
    run_.report.Add(u"ExtractSpecialFileAndUseThisZip Start: " + run_.session.archivePath);
    run_.report.AddFull(u"Search For: " + std::u16string(name));
  }
  // Cleared before the search, so InnerInUse is false on every failure path below.
  inner_ = false;
  const std::vector<size_t> found = Find(name);
  if (found.empty()) return false;
  const std::u16string path = run_.session.ZNTempDir + std::u16string(name);
  auto& files = run_.platform.files;
  // An older copy is reset to normal attributes so that a read-only file can still be removed
  // before the new extraction.
  if (files.FileExists(path)) {
    files.SetAttributes(path, platform::kAttrNormal);
    files.RemoveFile(path);
  }
  // The element folder is set aside for this extraction and put back afterwards, leaving the
  // caller's setting as it was.
  const std::u16string zipFolder = std::exchange(zipFolder_, {});
  // Only the first match is extracted when several entries carry the name.
  const Extracted extracted = Extract({found.front()}, run_.session.ZNTempDir, false);
  zipFolder_ = zipFolder;
  if (extracted.files == 0) {
    run_.ReportAndShow(NotRestoredText(name));
    return false;
  }
  // Recorded before opening, so the copy is removed by the destructor even when opening it fails.
  innerFiles_.push_back(path);
  reader_.reset();
  run_.observer.KeepResponsive();
  // A copy that cannot be opened as an archive is reported with the engine's text, and no reader
  // is left open.
  try {
    reader_ = std::make_unique<archive::ZipReader>(archive::ArchivePorts::Of(run_.platform), path, &events_);
  } catch (const archive::ArchiveError& error) {
    run_.ReportAndShow(NotRestoredText(name) + u"\r\n" + error.message());
    return false;
  }
  inner_ = true;
  if (run_.report.FullReport()) run_.report.Add(u"ExtractSpecialFileAndUseThisZip Ende: " + path);
  return true;
}

std::vector<size_t> RestoreArchive::Find(std::u16string_view mask) const {
  return reader_ ? reader_->Find(mask, true) : std::vector<size_t>{};
}

Extracted RestoreArchive::Extract(const std::vector<size_t>& entries, const std::u16string& baseFolder,
                                  bool folders) {
  Extracted result;
  // With no reader or no entries the engine is not run: zero files, not failed.
  if (!reader_ || entries.empty()) return result;
  archive::ExtractOptions options;
  options.baseFolder = baseFolder;
  options.entries = entries;
  options.createFolders = folders;
  options.overwrite = archive::Overwrite::Always;
  // Runs for each entry and returns true for every one. A name with a drive, such as
  // "C:\Mail\a.pst", becomes "a.pst". With folders set, "OUTLOOK\Signatures\a.htm" under zip
  // folder "OUTLOOK\Signatures\" becomes "a.htm"; this prefix test is case-sensitive. The hook
  // captures by reference, which holds because ExtractWith runs it before returning.
  options.nameHook = [&](const archive::EntryInfo& entry, archive::ExtractTarget& target) {
    if (archive::HasDrive(entry.name)) {
      target.relative = std::u16string(entry.FileName());
    } else if (folders && !zipFolder_.empty() && entry.name.starts_with(zipFolder_)) {
      target.relative = entry.name.substr(zipFolder_.size());
    }
    if (run_.report.FullReport()) {
      run_.report.Add(u"FR-ExtractFile: " + target.relative);
      run_.report.AddFull(u"FR-ExtractFile: " + baseFolder + target.relative);
    }
    return true;
  };
  return ExtractWith(options, baseFolder);
}

Extracted RestoreArchive::ExtractWith(const archive::ExtractOptions& options,
                                      const std::u16string& targetFolder) {
  Extracted result;
  if (!reader_) return result;
  // Set before the run, so the events' failure messages name this folder.
  events_.SetTargetFolder(targetFolder);
  try {
    const archive::OperationResult done = reader_->Extract(options);
    result.files = done.done;
    result.failed = !done.ok();
  } catch (const archive::ArchiveError& error) {
    if (error.code() != archive::ErrorCode::Cancelled)
      run_.report.Add(error.message() + u" " + error.fileName());
    result.failed = true;
  }
  return result;
}

}  // namespace zn::restore
