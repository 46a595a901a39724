#pragma once
// Everything the backup wizard's form shows, in one place: the flow fills it and tells the view
// to refresh; the view reads it and renders.

#include <cstdint>
#include <string>
#include <vector>

#include "app/RunOverview.h"
#include "app/backupwizard/TaskCardInput.h"
#include "app/backupwizard/WizardCard.h"
#include "backup/RunObserver.h"
#include "foundation/PasswordQuality.h"

namespace zn::app::wizard {

struct ButtonState {
  std::u16string caption;
  bool enabled = true;
  bool visible = true;
};

// QualityPBar: maximum, position and colour of the password quality bar.
struct QualityBar {
  int max = 0;
  int position = 0;
  foundation::QualityColour colour = foundation::QualityColour::Red;
};

// One entry of ListBoxDatendatei.
struct DataFileRow {
  std::u16string text;  // remark + ": " + file name + " (" + size + ")"
  bool ticked = true;
  bool red = false;  // the old 8-bit format above 1.5 GiB
};

// One check box of the element cards ("CBSave9", "CBSaveOpt1", ...); when not visible the note
// (which may be empty) is shown in its place.
struct ElementBox {
  std::u16string checkBox;
  std::u16string caption;
  std::u16string note;
  bool visible = true;
  bool enabled = true;
  bool ticked = true;
};

struct WizardViewState {
  // The window.
  std::u16string caption;
  bool automationPicture = false;  // automation mode: the automation picture instead of the backup one
  bool keepAwake = false;          // the system and display are kept on while open

  // The card panel and the buttons.
  WizardCard card = WizardCard::CardStart;
  std::u16string cardTitle;
  ButtonState BtnBack, BtnNext, BtnCancel, btnPrint;
  int BtnCancelTag = 0;  // 0 nothing saved, 1 task file saved, 2 scheduler entry or shortcut, 66 gave up

  // "00 Art der Sicherung": without Outlook the two Outlook buttons and their texts are hidden and
  // the browser button carries the text below.
  bool outlookStartButtonsVisible = true;
  std::u16string browserStartText;

  // "01 Profil wählen".
  std::vector<std::u16string> profiles;  // IdentChange's entries
  int profileIndex = -1;
  std::u16string EditBackupDir;
  std::u16string EditComment;
  QualityBar QualityPBar;

  // "02 Datendateien".
  std::vector<DataFileRow> dataFiles;
  bool chkAllPST =
      false;  // automation mode: "beim automatisierten Backup immer alle aktiven Datendateien sichern"
  bool chkAllPSTVisible = false;

  // "03 Elemente", "04 Optionen", "05 Office + Browser" (all boxes of the three cards).
  std::vector<ElementBox> elements;
  bool chkRememberSelection = false;

  // "06 Eigene Dateien".
  std::vector<std::u16string> ownFiles;
  bool ChkRemFiles = false;
  std::u16string ownFilesWait;  // "Bitte warten, ..." while the list is remembered and space checked

  // "07 Ende der Auswahl".
  std::u16string automatText;
  bool automatTextRed = false;
  bool automationPanelVisible = false;  // "Aufgabenplaner" and "&Verknüpfung" instead of Next

  // "08 Backup".
  std::vector<RunOverviewLine> overview;
  std::u16string LblStatus;
  backup::StatusColour statusColour = backup::StatusColour::Normal;
  int lblPercent = -1;  // -1 hidden
  int progressPosition = 0;
  int progressMax = 0;
  bool chkShutDown = false;

  // "09 Report": the memo's lines; the view appends those it has not shown yet.
  std::vector<std::u16string> report;

  // "10 Aufgabenplaner": the values the card opens with.
  TaskCardInput task;
};

}  // namespace zn::app::wizard
