#pragma once
// The report of a run as a file: UTF-16 with byte-order mark, next to the archive.

#include <string>
#include <string_view>

#include "backup/AfterRunContext.h"

namespace zn::backup {

// The report's file name for an archive: the archive's name with the extension ".log".
std::u16string ReportFileName(std::u16string_view archivePath);

// Writes the report into the backup folder, or into the temp folder when that fails. Returns the
// path written; empty when neither worked.
std::u16string SaveReport(AfterRunContext& run, std::u16string_view archivePath);

}  // namespace zn::backup
