#pragma once
// Everything the extract wizard's form shows, in one place: the flow fills it and tells the view
// to refresh; the view reads it and renders.

#include <string>
#include <vector>

#include "app/extractwizard/ExtractWizardCard.h"
#include "app/restorewizard/RestoreWizardViewState.h"

namespace zn::app::extractwizard {

using restorewizard::WizardButton;

// One row of the data-file list.
struct ExtractDataFileRow {
  std::u16string text;  // file name, then " (" + size + ")"
  std::u16string path;  // the row's hint: the data file's original path
  int index = 0;        // its number in the backup's comment
  bool ticked = true;
};

struct ExtractWizardViewState {
  // The window.
  std::u16string caption;
  bool busy = false;                // the wait cursor
  std::u16string installedVersion;  // bottom left after "Installierte Version:"

  ExtractWizardCard card = ExtractWizardCard::CardSelect;
  std::u16string cardTitle;
  WizardButton BtnBack, BtnNext, BtnClose, BtnHelp;

  // "Auswahl des Backups".
  std::u16string folder;                // the folder field
  std::vector<std::u16string> backups;  // file names without ".zentrova"
  int selected = -1;
  std::u16string date, size, version, comment;
  std::u16string notice;                 // red, below the list
  std::vector<std::u16string> profiles;  // decoded names, the default one with " (Standard)"
  int profileIndex = -1;                 // -1: no profile, the files are only extracted

  // "Auswahl der Datendateien".
  std::vector<ExtractDataFileRow> dataFiles;
  std::u16string target;  // "Entpacken nach:"
  WizardButton BtnExtract;
  std::u16string status;   // the status line
  std::u16string percent;  // "12,5%"; empty: hidden
  int progressPosition = 0;
  int progressMax = 100;
};

}  // namespace zn::app::extractwizard
