/*
 * Reads the first entry of a given file name into memory, at most kListEntryLimit bytes, and turns
 * a read error into a report and a set flag.
 */
#include "restore/EntryBytes.h"

namespace zn::restore {

std::optional<std::string> EntryBytes(RestoreContext& run, archive::ZipReader& reader,
                                      std::u16string_view name, bool& failed) {
  failed = false;
  const std::vector<size_t> found = reader.Find(name, true);
  if (found.empty()) return std::nullopt;
  try {
    return reader.ReadToMemory(found.front(), kListEntryLimit);
  } catch (const archive::ArchiveError& error) {
    run.ReportAndShow(NotRestoredText(name) + u"\r\n" + error.message());
    failed = true;
    return std::nullopt;
  }
}

}  // namespace zn::restore
