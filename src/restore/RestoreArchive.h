#pragma once
// The archive a restore works on: the outer backup, or one of its inner archives ("zntprefs.zip",
// "iefav.zip", "zntfiles.zip") extracted into the temp folder and opened from there. Extractions
// go through the restore's name mapping: names stored with a drive land below the target folder
// under their bare name, and the element's folder inside the inner archive is cut off.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "archive/ZipReader.h"
#include "restore/RestoreArchiveEvents.h"
#include "restore/RestoreContext.h"

namespace zn::restore {

struct Extracted {
  size_t files = 0;     // files written
  bool failed = false;  // an entry could not be extracted, or the engine stopped
};

class RestoreArchive {
 public:
  RestoreArchive(RestoreContext& run, RestoreArchiveEvents& events);
  ~RestoreArchive();  // the inner archives extracted into the temp folder are removed

  // Opens the backup, trying again for up to 3 seconds while another program holds it; when it
  // cannot be opened, says so ("FEHLER! Die Datei ... konnte nicht ... geöffnet werden!").
  bool ReopenBackup();
  // Extracts the inner archive of that name from the backup into the temp folder and opens it.
  // False when the backup has no such entry (silently) or it cannot be extracted (said).
  bool UseInnerArchive(std::u16string_view name);
  bool InnerInUse() const { return inner_; }
  bool Open() const { return reader_ != nullptr; }
  archive::ZipReader& Reader() { return *reader_; }
  void Close();

  // The element's folder in the inner archive ("OUTLOOK\Signatures\"), cut off the names while
  // extracting; empty between elements.
  void SetZipFolder(std::u16string folder) { zipFolder_ = std::move(folder); }
  const std::u16string& ZipFolder() const { return zipFolder_; }

  // Indexes of the entries whose file name matches the mask, in any folder.
  std::vector<size_t> Find(std::u16string_view mask) const;
  // Extracts these entries below baseFolder, with their folders below the element's folder or
  // each under its bare name.
  Extracted Extract(const std::vector<size_t>& entries, const std::u16string& baseFolder, bool folders);
  // An extraction with options of the caller's own (no name mapping); targetFolder names where
  // the files go in failure messages.
  Extracted ExtractWith(const archive::ExtractOptions& options, const std::u16string& targetFolder);

 private:
  bool OpenWithRetry(const std::u16string& path);

  RestoreContext& run_;
  RestoreArchiveEvents& events_;
  std::unique_ptr<archive::ZipReader> reader_;
  bool inner_ = false;
  std::u16string zipFolder_;
  std::vector<std::u16string> innerFiles_;  // extracted inner archives, removed at the end
};

}  // namespace zn::restore
