#pragma once
// What every browser step does with the archive: add a file selection under the entry prefix,
// or extract the entries under it with the prefix removed.

#include <string>
#include <string_view>

#include "archive/FileSelection.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "browsers/BrowserResult.h"

namespace zn::browsers {

struct StoreTarget {
  archive::ZipWriter& archive;
  std::u16string_view entryPrefix;
  bool fullReport = false;
  const BrowserReport& report;
};

// Adds the selection with every stored name prefixed; with the full report each stored name goes
// to the report. The number of files stored; throws what the archive engine throws.
size_t StoreSelection(const StoreTarget& target, archive::FileSelection selection);

// As StoreSelection, with the result code: 0 on an archive error or when nothing was stored.
BrowserResult StoreProfileFiles(const StoreTarget& target, archive::FileSelection selection);

// Extracts the entries below entryPrefix into baseFolder, each without the prefix. The number of
// files written; throws what the archive engine throws.
archive::OperationResult ExtractBelowPrefix(archive::ZipReader& archive, std::u16string_view entryPrefix,
                                            std::u16string_view baseFolder, bool createFolders);

}  // namespace zn::browsers
