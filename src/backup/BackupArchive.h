#pragma once
// The names of a backup on disk: the base name of a profile, the archive's full name with the
// run's stamp, the mask that finds a profile's older backups, the split volumes, and the entries
// of the archive besides the data files.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Locale.h"

namespace zn::backup {

inline constexpr std::u16string_view kArchiveExtension = u".zentrova";
// The profile whose base name is abbreviated.
inline constexpr std::u16string_view kInternetSettingsProfile = u"Microsoft Outlook Internet Settings";
// The profile record the wizard uses without an Outlook installation.
inline constexpr std::u16string_view kNoOutlookProfile = u"ohneOutlook";

// Entries of the archive besides the data files. Readers find them by file name alone: with data
// files they are stored under the temp folder's path of the run.
inline constexpr std::u16string_view kPrefsArchive = u"zntprefs.zip";       // the settings elements
inline constexpr std::u16string_view kFavoritesArchive = u"iefav.zip";      // Internet Explorer favourites
inline constexpr std::u16string_view kFilesArchive = u"zntfiles.zip";       // the own files
inline constexpr std::u16string_view kOwnFilesListEntry = u"ZNTFILES.TMP";  // OwnFilesListFile.h
// The account passwords, readable: only in an encrypted archive, stored from memory. Never in the
// unencrypted "zntprefs.zip", which lies in the temp folder while the run goes on.
inline constexpr std::u16string_view kAccountPasswordsEntry = u"ACCPWDS.OLS";

// A profile's key name as a file-name part: the registry escapes decoded, characters that no file
// name may hold turned into "_", trailing full stops removed, trimmed, at most 185 characters.
// "Microsoft Outlook Internet Settings" gives "MOIS".
std::u16string ArchiveBaseName(std::u16string_view profileName);
// The run's start time as "yyyy-mm-dd_hh-nn-ss".
std::u16string ArchiveStamp(const platform::DateTime& start);
// folder (with trailing backslash) + base + "_" + stamp + ".zentrova".
std::u16string ArchiveName(std::u16string_view folder, std::u16string_view baseName,
                           std::u16string_view stamp);
// The mask of every backup of a base name: base + "_????-??-??*.zentrova".
std::u16string RotationMask(std::u16string_view baseName);
// The largest volume from the setting "BlockSize" ("<bytes>#<label>"): the number before the
// first "#" minus one byte. nullopt (one file) when the setting is missing, "0", not a number, or
// too small to hold a byte.
std::optional<uint64_t> VolumeSizeFromBlockSize(std::u16string_view blockSize);
// The files of a set of count volumes in order: ".zentrova001", ".zentrova002", ..., the last one
// the archive's own name.
std::vector<std::u16string> ArchiveVolumeNames(std::u16string_view archivePath, uint32_t count);

}  // namespace zn::backup
