#pragma once
// Reading the end records and the central directory of an archive.

#include <string>
#include <vector>

#include "archive/EntryInfo.h"
#include "archive/VolumeSet.h"

namespace zn::archive {

struct CentralDirectory {
  std::vector<EntryInfo> entries;
  std::string comment;
  uint64_t start = 0;  // where the central directory begins in the volume set
};

// Opens the volumes the end records name and reads every central record. Throws NotAnArchive
// or Corrupt on anything that does not fit.
CentralDirectory ReadCentralDirectory(VolumeSet& volumes);

}  // namespace zn::archive
