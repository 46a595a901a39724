#pragma once
// How a backup ended, as the status line, the report, notifications and the console say it.

namespace zn::backup {

inline constexpr char16_t kBackupSucceeded[] = u"Backup war ERFOLGREICH!";
inline constexpr char16_t kBackupFailed[] = u"Backup war NICHT erfolgreich!";
// A stored file that does not read back intact ("%s": its name).
inline constexpr char16_t kDefectiveEntry[] = u"Die in der Sicherungsdatei befindliche Datei %s ist defekt!";
inline constexpr char16_t kBackupStopped[] = u"Die Sicherung der Daten wurde abgebrochen!";

}  // namespace zn::backup
