#pragma once
// Everything the restore wizard's form shows, in one place: the flow fills it and tells the view
// to refresh; the view reads it and renders.

#include <string>
#include <vector>

#include "app/RunOverview.h"
#include "app/restorewizard/RestoreWizardCard.h"
#include "backup/RunObserver.h"

namespace zn::app::restorewizard {

// The kind of restore chosen on the first card; the numbers are those of the side picture's tag.
enum class RestoreWizardMode { None = 0, Selective = 1, WithoutOutlook = 2, ProfileImage = 11 };

struct WizardButton {
  std::u16string caption;
  bool enabled = true;
  bool visible = true;
};

// One check box of the element, option, additional-data and own-file cards, by the status key
// under which the run reports it ("Pop3", "Filter", ..., "EdgeChrome" or "Edge"), or "IE",
// "IEDelete", "WithoutOutlook", "OwnFilesIgnore". The form knows card, caption and hint; only the
// Opera and Edge lines change their caption with the browser and the backup.
struct ElementLine {
  std::u16string key;
  bool visible = true;
  bool enabled = false;
  bool checked = false;
  std::u16string captionOverride{};  // empty: the form's caption
};

// One row of the data-file list.
struct RestoreDataFileRow {
  std::u16string text;  // file name, then " (" + size + ")" unless the OST files were left out
  std::u16string path;  // the row's hint: the data file's original path
  int index = 0;        // its number in the comment; 0 is the backed-up default data file
  bool ticked = true;
};

struct RestoreWizardViewState {
  // The window.
  std::u16string caption;
  RestoreWizardMode mode = RestoreWizardMode::None;
  bool busy = false;                // the wait cursor
  std::u16string installedVersion;  // bottom left after "Installierte Version:"; empty: hidden
  int overviewScroll = 0;           // the run overview's position (logical pixels, -1 its end)

  // The card panel and the buttons.
  RestoreWizardCard card = RestoreWizardCard::CardStart;
  std::u16string cardTitle;
  WizardButton BtnBack, BtnNext, BtnCancel, BtnHelp;

  // "1 Auswahl des Backups".
  std::u16string folder;                // the folder field
  std::vector<std::u16string> backups;  // file names without ".zentrova"
  int selected = -1;
  std::u16string date, size, version, comment;
  std::u16string notice;  // red, below the list
  // The 1:1 test panel: only in mode ProfileImage.
  bool testPanelVisible = false;
  std::u16string imageProfile;  // "Wiederherzustellendes Profil:"
  int versionTestPicture = -1;  // -1 none, 0 failed, 1 passed
  int completenessTestPicture = -1;

  // "2 Auswahl des Profils".
  std::vector<std::u16string> profiles;  // decoded names, the default one with " (Standard)"
  int profileIndex = -1;
  bool profileListEnabled = true;  // locked for the 1:1 image
  std::u16string profileWarning;   // red, below the list

  // "3 Auswahl der Daten": the data files; their list and its All/None panel may be disabled.
  std::vector<RestoreDataFileRow> dataFiles;
  bool dataFileListEnabled = true;

  // The check boxes of cards 2 to 6.
  std::vector<ElementLine> elements;

  // "6 Eigene Dateien".
  std::vector<std::u16string> ownFiles;
  bool ownFileListEnabled = true;
  bool removeOwnFileEnabled = false;  // "&Entfernen": while a row is selected

  // "7 Ende der Auswahl".
  std::u16string summary;
  bool summaryRed = false;

  // "8 Wiederherstellung".
  std::vector<RunOverviewLine> overview;
  std::u16string LblStatus;
  backup::StatusColour statusColour = backup::StatusColour::Normal;
  int lblPercent = -1;  // -1 hidden
  int progressPosition = 0;
  int progressMax = 0;

  // "9 Report": the memo's lines; the view appends those it has not shown yet.
  std::vector<std::u16string> report;
};

}  // namespace zn::app::restorewizard
