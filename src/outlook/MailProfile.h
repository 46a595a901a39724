#pragma once
// A mail profile with its data files (PST, OST and the AutoArchive file) and the further items a
// backup collects for it.

#include <cstdint>
#include <string>
#include <vector>

namespace zn::outlook {

struct MailProfile {
  std::u16string ProfilName;  // the profile's key name
  std::u16string MailPath;    // folder of the profile's mail data, set by backup and restore
  // The data files as parallel lists, the default store first when it has a file of its own.
  std::vector<std::u16string> FDataFile;         // full paths
  bool FDefaultDataFile = false;                 // FDataFile[0] is the default store's file
  std::vector<std::u16string> FDataFileRemarks;  // display names
  std::vector<int64_t> FDataFileSize;            // bytes; 0 for a missing file
  std::vector<bool> FAnsiFormat;                 // old 8-bit PST format; decided by the backup
  std::u16string FArchivPST;                     // the AutoArchive file, also listed in FDataFile
  std::vector<std::u16string> FSignaturen;
  std::u16string FDruckeinstellung, FSymbolleiste, FNavigationPane, FNK2, FViewsDat, FVBAotm, FRSS,
      FQuickParts, FOneNoteDBs, FZipFileName;
};

}  // namespace zn::outlook
