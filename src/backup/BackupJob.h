#pragma once
// What one backup run saves, as the wizard or a task file chose it.

#include <set>
#include <string>
#include <vector>

#include "backup/ArchiveMetadata.h"

namespace zn::backup {

struct JobDataFile {
  int n = 0;  // its number in the comment ("OutlookPST" + n)
  std::u16string path;
};

struct BackupJob {
  int outlookVersion = 0;              // major version of the Outlook in use; 0 without Outlook
  std::u16string outlookName;          // display name, for the report ("Outlook ab 2016")
  std::u16string outlookBit;           // " (32 Bit)", " (64 Bit)" or empty
  std::u16string windowsText;          // the Windows version as the report shows it
  std::u16string profile;              // the profile's key name
  std::u16string autoArchiveFile;      // the profile's AutoArchive file, empty when none
  std::vector<JobDataFile> dataFiles;  // a symbolic link's target in place of the link
  std::vector<CommentLink> links;      // the data files the profile names as symbolic links
  bool allDataFiles = true;            // every data file of the profile's list was chosen
  bool excludeOst = false;
  // Check boxes of the elements that are ticked and enabled ("CBSave30", "CBSaveOpt2", ...).
  std::set<std::u16string> elements;
  // Own files and folders below Documents; a folder as its path followed by "*.*".
  std::vector<std::u16string> ownFiles;
  std::u16string comment;
  uint64_t volumeSize = 0;  // largest volume of a split archive; 0: one file
  bool liveCopy = false;    // read files through shadow copies of the live-copy service
  int operaVersion = 0;
  bool edgeChromium = false;
  // A task's run: Edge is ended before its data is saved ("EDG_CLOSE"), so that the files it keeps
  // open are saved too. The interactive wizard asks the user to close it instead.
  bool closeEdge = false;

  bool Has(const std::u16string& checkBox) const { return elements.count(checkBox) > 0; }
};

}  // namespace zn::backup
