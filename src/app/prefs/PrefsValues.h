/*
 * The controls' values of the preferences dialog as plain data, with the page order, the focusable
 * fields, the limits and the combo-box texts indexed by those values. PrefsEditor loads, checks
 * and saves a PrefsValues, and TPrefDlg copies it to and from its controls.
 */
#pragma once
// What the controls of the preferences dialog show, one member per control, and the pages.

#include <string>
#include <vector>

#include "app/prefs/SplitSize.h"

namespace zn::app::prefs {

// In the order the dialog shows them.
enum class PrefsPage { Folders, Backups, FileSize, Window, Outlook, Notifications, Other, Surface };
// Must equal the number of PrefsPage entries, because pages, captions and side-menu entries are
// all indexed by the enum's value.
inline constexpr int kPageCount = 8;
inline constexpr const char16_t* kPageCaptions[kPageCount] = {
    u"Ordner",    u"Backups",   u"Dateigröße", u"Fenster", u"Outlook", u"Benachrichtigungen",
    u"Sonstiges", u"Oberfläche"};

// The controls the dialog's checks put the focus on.
enum class PrefsField { TempFolder, BackupFolder, SecondFolder, SplitUnit, SplitEdit };

// Defaults shown before Load, and upper limits shared by the spin boxes and by the range checks on
// load and the clamps on save.
inline constexpr int kMaxBackupsDefault = 3, kMaxBackupsLimit = 99;
inline constexpr int kUpdatePeriodDefault = 30, kUpdatePeriodLimit = 99;
inline constexpr int kCompressionDefault = 5;
inline constexpr int kLayoutClassic = 0, kLayoutSideMenu = 1;

// Indexed by minimizeAuto; the three entries match kWindowModeCount.
inline constexpr const char16_t* kWindowModes[] = {u"Fenster soll sichtbar bleiben",
                                                   u"Fenster minimiert in Taskleiste ablegen",
                                                   u"Fenster soll nicht sichtbar sein"};
// Indexed by priority; the four entries match kPriorityCount.
inline constexpr const char16_t* kPriorities[] = {
    u"Normal (Standard)", u"Idle - keine Einschränkungen beim weiteren Arbeiten",
    u"High - hohe Rechnerleistung für das Programm", u"Realtime - Programm erhält maximale Ressourcen"};

struct PrefsValues {
  // "Ordner"
  std::u16string tmpFolder, bakFolder, bakFolderOpt;
  bool doFolderChange = false, alternativePath = false, moveFileAtEnd = false;
  // "Backups"
  int maxBackups = kMaxBackupsDefault;
  int compression = kCompressionDefault;
  bool testBackup = true, shutDown = false;
  // "Dateigröße"
  SplitPanel split;
  // "Fenster"
  bool stopProgram = false, noMessages = true;
  int minimizeAuto = 0;
  // "Outlook"
  std::vector<std::u16string> outlookVersions;
  int outlookToSave = -1;  // -1: none selected
  bool autoClose = false, autoCloseWarn = false, autoStart = false, autoStart2 = false;
  bool noOutlookControl = false;
  // "Benachrichtigungen"
  bool printAfterBackup = false;
  std::u16string email;
  bool emailOnlyOnFail = false, disableNotifications = true;
  // "Sonstiges"
  int updatePeriod = kUpdatePeriodDefault;
  int priority = 0;
  // Whether the file extension is registered; Save compares it with the state at load time to
  // decide whether to change the registration.
  bool fileType = false;
  // "Oberfläche"
  int layout = kLayoutClassic;
  bool noFlicker = false;
  std::vector<std::u16string> styles;  // sorted
  std::u16string style;

  // Compares all members, the split panel and both string lists included.
  bool operator==(const PrefsValues&) const = default;
};

}  // namespace zn::app::prefs
