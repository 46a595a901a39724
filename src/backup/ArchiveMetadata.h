#pragma once
// The metadata of a backup: the INI-style archive comment in the ANSI code page, its text
// encoding for characters the code page lacks, the readers' lookup, and the element statuses it
// records.

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Locale.h"

namespace zn::backup {

// The layout version this writer produces ("VerBackupFile").
inline constexpr int kLayoutVersion = 11;
inline constexpr std::u16string_view kProgramVersionText = u"11.20";

// The index of an element's status picture at the end of the run.
enum class ElementStatus : int { NotSaved = 0, Saved = 1, Absent = 2, Working = 9 };

// The keys of the status section "[ZNTPrefs]" in the order written. Slot kEdgeStatusSlot holds
// "EdgeChrome" when the Chromium-based Edge is installed and "Edge" otherwise.
inline constexpr std::array<std::u16string_view, 40> kStatusKeys = {
    u"Pop3",       u"Filter",    u"Signaturen",   u"OutlookToday", u"QuickParts", u"OutSymbol",
    u"Cats",       u"Printer",   u"SRS",          u"NICK",         u"VBAotm",     u"RSS",
    u"Dicts",      u"Templates", u"Office",       u"QuickStyles",  u"Forms",      u"IconBars",
    u"Ribbons",    u"OneNote",   u"WQParts",      u"WordPrefs",    u"ExcelPrefs", u"Jumplists",
    u"EdgeChrome", u"Firefox",   u"Opera",        u"Vivaldi",      u"Chrome",     u"Brave",
    u"ProgPrefs",  u"OptEMail",  u"OptCalPlaner", u"OptTasks",     u"OptContact", u"OptJournal",
    u"OptNote",    u"OptSearch", u"OptSecurity",  u"OptJunk"};
inline constexpr size_t kEdgeStatusSlot = 24;

std::u16string_view EdgeStatusKey(bool edgeChromium);
// kStatusKeys with the Edge slot chosen.
std::vector<std::u16string_view> StatusKeys(bool edgeChromium);

// "Filter": the rules travel inside the data files from Outlook 2002 (version 10) on.
ElementStatus FilterStatus(int outlookVersion, size_t savedDataFiles);
// "Cats": from Outlook 2007 (version 12) on the categories travel inside the data files, which
// overrides the registry element's own status.
ElementStatus CatsStatus(int outlookVersion, size_t savedDataFiles, ElementStatus registryStatus);
// "IconBars" / "Ribbons": saved only when the common toolbar picture is above 0 and the element's
// line was shown (only one of the two is offered for an Office version).
ElementStatus ToolbarStatus(int toolbarPicture, bool lineShown);

// Characters the code page holds are written as they are; every other UTF-16 code unit, and the
// line breaks and NUL that would break the comment's lines, as "&#;" and four upper-case hex
// digits. An "&" that starts "&#;" itself is written as "&#;0026" so that it reads back as typed.
std::string EncodeCommentText(const platform::CodePage& codePage, std::u16string_view text);
// The reverse: the bytes are converted from the code page, then every "&#;" followed by four hex
// digits becomes that code unit. An "&#;" without four hex digits stays as it is.
std::u16string DecodeCommentText(const platform::CodePage& codePage, std::string_view bytes);
// The same for text already converted from the code page (a value of ReadCommentValue).
std::u16string DecodeCommentText(std::u16string_view text);

// The readers' lookup: the first line containing "[section]" (any case, anywhere in the line);
// from the line after it, the first line beginning with "key=" (any case), even in a later
// section; the rest of that line. Empty when the section or the key is missing.
std::u16string ReadCommentValue(std::u16string_view comment, std::u16string_view section,
                                std::u16string_view key);

struct CommentDataFile {
  int n = 0;  // the number after "OutlookPST"
  std::u16string path;
};

struct CommentLink {
  std::u16string target;  // where the symbolic link points
  std::u16string link;    // the data file's path as the profile names it
};

struct CommentFirefoxProfile {
  std::u16string name;
  std::u16string path;  // as written in profiles.ini
};

// Everything the comment of one backup records.
struct CommentInput {
  std::u16string versionText{kProgramVersionText};
  int layoutVersion = kLayoutVersion;
  bool oneToOne = false;              // "Allgemeine Programmeinstellungen" ticked and enabled
  std::u16string outlookVersion;      // major version in use, "16"; "0" without Outlook
  std::u16string bitness;             // " (32 Bit)", " (64 Bit)" or empty
  std::u16string userName;            // Windows user name
  std::u16string profile;             // the profile's name as stored in the registry
  int operaVersion = 0;               // major version of the installed Opera, 0 when none
  platform::DateTime date;            // the run's start
  std::u16string comment;             // the user's comment (at most 100 characters)
  std::u16string userFolder;          // %USERPROFILE%
  std::u16string appDataFolder;       // roaming application data
  std::u16string localAppDataFolder;  // local application data
  std::u16string documentsFolder;
  bool allDataFiles = true;  // every entry of the data-file list ticked (also when empty)
  bool noOstFiles = false;   // temporary ".ost" files excluded
  std::vector<CommentDataFile> dataFiles;
  std::vector<CommentLink> links;
  std::u16string autoArchiveFile;  // empty when the profile's AutoArchive file does not exist
  std::vector<CommentFirefoxProfile> firefoxProfiles;
  bool edgeChromium = false;  // the Chromium-based Edge is installed
  // Status key -> status; a key that is missing is written as 0.
  std::map<std::u16string, ElementStatus, std::less<>> statuses;
};

// The archive comment, lines ended by CR LF, in the ANSI code page. Every value goes through
// EncodeCommentText, so readers apply DecodeCommentText to any value; the user's comment also has
// "[" escaped, so that it cannot pass for a section header.
std::string BuildComment(const platform::CodePage& codePage, const CommentInput& input);

}  // namespace zn::backup
