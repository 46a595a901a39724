#pragma once
// The names files get inside a backup: every stored file is counted; a path read through a
// shadow copy of its volume is mapped back to the original drive; the element's folder prefix
// goes in front; with the full report on, each step is written to it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "archive/FileSelection.h"
#include "backup/BackupReport.h"
#include "livecopy/ShadowDriveTable.h"

namespace zn::backup {

class StoreNameRule {
 public:
  explicit StoreNameRule(BackupReport& report) : report_(report) {}

  // The live-copy service's shadow copies of this run; null when files are read directly.
  void SetShadowDrives(const livecopy::ShadowDriveTable* table) { shadows_ = table; }
  bool ReadsThroughShadows() const { return shadows_ != nullptr && !shadows_->Empty(); }
  // The element's folder prefix ("OUTLOOK\AppData\"); empty between elements.
  void SetZipFolder(std::u16string prefix) { zipFolder_ = std::move(prefix); }
  const std::u16string& ZipFolder() const { return zipFolder_; }
  // The archive's base folder; a mapped-back name below it loses it.
  void SetBaseFolder(std::u16string folder) { baseFolder_ = std::move(folder); }

  // The stored name of a file the archive engine would store under `name`; counts the file.
  std::u16string Apply(std::u16string_view name);
  // The rule as the archive engine's hook for file selections.
  archive::StoreNameHook Hook();

  size_t NumZipped() const { return numZipped_; }
  void ResetCount() { numZipped_ = 0; }

  // The original path of a path that may lie in a shadow copy; other paths come back unchanged.
  std::u16string Original(std::u16string_view path) const;
  // The path through the shadow copy of its drive, when the table has one; else the path itself.
  std::u16string ThroughShadow(std::u16string_view path) const;

 private:
  BackupReport& report_;
  const livecopy::ShadowDriveTable* shadows_ = nullptr;
  std::u16string zipFolder_;
  std::u16string baseFolder_;
  size_t numZipped_ = 0;
};

}  // namespace zn::backup
