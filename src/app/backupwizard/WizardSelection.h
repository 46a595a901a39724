#pragma once
// What the cards of the backup wizard have chosen, as the run and the task file take it.

#include <string>
#include <vector>

#include "backup/BackupSelection.h"
#include "backup/DataFileList.h"
#include "outlook/MailProfile.h"

namespace zn::app::wizard {

inline constexpr size_t kMaxCommentLength = 100;

struct WizardSelection {
  const outlook::MailProfile& profile;
  const std::vector<backup::DataFileEntry>& dataFiles;  // ListBoxDatendatei with its ticks
  const backup::BackupSelection& elements;
  const std::vector<std::u16string>& ownFiles;  // FileBox
  std::u16string comment;
  std::u16string password;      // empty: no encryption
  std::u16string backupFolder;  // trailing backslash
  std::u16string tempFolder;    // trailing backslash
};

}  // namespace zn::app::wizard
