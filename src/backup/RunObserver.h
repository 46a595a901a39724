#pragma once
// What a backup or restore run shows while it works: the wizards' run cards bind to it, the
// console companion prints it. Every call comes from the thread that runs.

#include <cstdint>
#include <string>
#include <string_view>

namespace zn::backup {

enum class StatusColour { Normal, Success, Failure };

class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // The status line under the overview.
  virtual void Status(std::u16string_view text, StatusColour colour = StatusColour::Normal) {
    (void)text, (void)colour;
  }
  // The status picture of an element, by its status key ("Pop3", "Signaturen", ...; "DataFiles"
  // for the data-file line): 0 failed, 1 saved, 2 absent, 9 working.
  virtual void ElementPicture(std::u16string_view key, int picture) { (void)key, (void)picture; }
  // A source the element saves from is missing here ("Google Chrome Favoriten nicht gefunden!");
  // its picture 2 follows.
  virtual void ElementAbsent(std::u16string_view key, std::u16string_view text) { (void)key, (void)text; }
  // A line appended to the report.
  virtual void ReportLine(std::u16string_view line) { (void)line; }
  // Percentage of the current archive operation, 0-100; -1 hides it.
  virtual void Percentage(int percent) { (void)percent; }
  // Where the current archive operation stands: the file and the bytes of the whole operation.
  virtual void ArchiveProgress(std::u16string_view name, uint64_t done, uint64_t total) {
    (void)name, (void)done, (void)total;
  }
  // A notification of the main window ("Backup wurde gestartet.", "Backup war ERFOLGREICH!").
  virtual void Notification(std::u16string_view text) { (void)text; }
  // Gives waiting loops a chance to process window messages; true when the user cancelled.
  virtual bool KeepResponsive() { return false; }
  // The overview scrolls along with a restore: to this many logical pixels (96 per inch), or to its
  // end for -1.
  virtual void OverviewScroll(int logicalPixels) { (void)logicalPixels; }
};

}  // namespace zn::backup
