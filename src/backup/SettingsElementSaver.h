#pragma once
// Saves one settings element into the inner archive "zntprefs.zip": registry subtrees exported
// from memory, single files and file sets under the element's folder prefix, with the report
// lines of each outcome.

#include <string>
#include <utility>
#include <vector>

#include "archive/ZipWriter.h"
#include "backup/BackupReport.h"
#include "backup/RunArchiveEvents.h"
#include "backup/RunState.h"
#include "backup/SettingsElements.h"
#include "backup/StoreNameRule.h"
#include "platform/Platform.h"

namespace zn::backup {

struct ElementOutcome {
  int status = 0;   // the element's status key: 1 saved (or nothing to save), 0 not saved or failed
  int picture = 0;  // the status picture: 1 done, 0 failed, -1 hidden (source folder missing)
};

class SettingsElementSaver {
 public:
  SettingsElementSaver(platform::Platform& platform, archive::ZipWriter& prefs, BackupReport& report,
                       StoreNameRule& names, RunArchiveEvents& events, RunState& state)
      : platform_(platform), prefs_(prefs), report_(report), names_(names), events_(events), state_(state) {}

  ElementOutcome Save(const SettingsElement& element);
  // The profile's subtree, unless an element saved it already; a profile without a key of its own
  // has nothing to give. Reports only a failure.
  void SaveProfileImage(const ElementSource& source);

  // Upper-case names of the registry files written, to be looked up in the finished archive.
  const std::vector<std::u16string>& OLSFiles() const { return olsFiles_; }
  bool Saved(std::u16string_view entry) const;
  // The account passwords' file (UTF-16LE), for the encrypted outer archive; empty when none.
  // Taking it leaves nothing behind.
  std::string TakeAccountPasswords() { return std::exchange(accountPasswords_, {}); }

 private:
  enum class Result { Saved, NothingToSave, Missing, FolderMissing, Failed };

  Result SaveSource(const SettingsElement& element, const ElementSource& source);
  Result SaveKey(const SettingsElement& element, const ElementSource& source);
  Result SaveNamedFile(const SettingsElement& element, const ElementSource& source);
  Result SaveFile(const SettingsElement& element, const std::u16string& path, const std::u16string& prefix);
  Result SaveFileSet(const SettingsElement& element, const ElementSource& source,
                     const std::u16string& folder);
  Result SaveRegistryFolder(const SettingsElement& element, const ElementSource& source);
  Result SaveNotebooks(const ElementSource& source);
  Result SaveNotebook(const std::u16string& path, const std::u16string& prefix);
  Result SaveJunkLists(const SettingsElement& element, const ElementSource& source);
  Result SaveAccountPasswords(const ElementSource& source);
  Result SaveFromMemory(const std::u16string& entry, std::string_view bytes);
  Result AddSelection(archive::FileSelection& selection, const std::u16string& prefix);
  std::u16string FolderOf(const ElementSource& source);

  platform::Platform& platform_;
  archive::ZipWriter& prefs_;
  BackupReport& report_;
  StoreNameRule& names_;
  RunArchiveEvents& events_;
  RunState& state_;
  std::vector<std::u16string> olsFiles_;
  std::vector<std::u16string> elementFolders_;  // folders from the registry saved for this element
  std::string accountPasswords_;
};

}  // namespace zn::backup
