#pragma once
// Everything the viewer's window shows, as the viewer's logic decides it. The form renders it.

#include <map>
#include <string>
#include <vector>

namespace zn::app::viewer {

// A row of the data-file list: "Datendateien", "Größe", "Ordner".
struct DataFileRow {
  std::u16string name;
  std::u16string size;
  std::u16string folder;
  bool operator==(const DataFileRow&) const = default;
};

// The element pictures by key: the flags of the comment's section "ZNTPrefs", and "IE" (Internet
// Explorer favourites), "QuickAccess" (quick-access bars and ribbons), "Edge". 1: in the backup.
inline constexpr char16_t kPictureIe[] = u"IE";
inline constexpr char16_t kPictureQuickAccess[] = u"QuickAccess";
inline constexpr char16_t kPictureEdge[] = u"Edge";

struct ViewerViewState {
  std::u16string caption;
  std::u16string folder;                // DirEdit
  std::vector<std::u16string> backups;  // BackUpList: names without ".zentrova"
  int selected = -1;
  std::u16string notice;  // LblInformation
  bool canTest = false;
  bool canDelete = false;

  // "Information"
  std::u16string date, size, version, profile, comment;
  bool passwordProtected = false;  // "ja" in red, else "nein"

  // "Outlook-Elemente" and the picture tabs
  std::vector<DataFileRow> dataFiles;
  std::map<std::u16string, int, std::less<>> pictures;
  bool quickAccess2007 = false;  // which quick-access line is shown
  bool quickAccess2010 = true;
  std::u16string operaCaption;
  std::u16string edgeCaption;

  // "Dateien"
  std::vector<std::u16string> ownFiles;
  bool passwordPanel = false;

  std::u16string report;      // "Report"
  std::u16string rawComment;  // "Zusatz"

  // The test in progress.
  bool testing = false;
  std::u16string progressText;
  int progressMax = 0;
  int progressPosition = 0;

  int Picture(std::u16string_view key) const {
    auto it = pictures.find(key);
    return it == pictures.end() ? 0 : it->second;
  }
};

}  // namespace zn::app::viewer
