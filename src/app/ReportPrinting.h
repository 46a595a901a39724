#pragma once
// The backup report on paper: after a run when the settings ask for it, and from the report card.

#include <functional>
#include <string_view>

#include "backup/AfterRunServices.h"
#include "platform/Printer.h"
#include "platform/Prompter.h"

namespace zn::app {

inline constexpr std::u16string_view kPrintingReport = u"Backupreport wird gedruckt...";
inline constexpr std::u16string_view kNoPrinter =
    u"Es wurde kein Drucker gefunden bzw. er wurde nicht korrekt installiert!";
inline constexpr std::u16string_view kPrintFailed =
    u"Beim Ausdrucken ist ein Fehler aufgetreten! Prüfen Sie ob der Standard-Drucker korrekt installiert "
    u"ist.";

class ReportPrinting : public backup::ReportPrinter {
 public:
  // status shows the progress text in the status line; it may be empty.
  ReportPrinting(platform::Printer& printer, platform::Prompter& prompter,
                 std::function<void(std::u16string_view)> status = {});
  void PrintReport(std::u16string_view reportText) override;

 private:
  platform::Printer& printer_;
  platform::Prompter& prompter_;
  std::function<void(std::u16string_view)> status_;
};

}  // namespace zn::app
