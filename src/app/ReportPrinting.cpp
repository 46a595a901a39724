/*
 * Prints the report text, shows a status line around the print job, and turns a failed outcome
 * into an error box.
 */
#include "app/ReportPrinting.h"

#include "foundation/MessageBox.h"

namespace zn::app {

ReportPrinting::ReportPrinting(platform::Printer& printer, platform::Prompter& prompter,
                               std::function<void(std::u16string_view)> status)
    : printer_(printer), prompter_(prompter), status_(std::move(status)) {}

void ReportPrinting::PrintReport(std::u16string_view reportText) {
  if (status_) status_(kPrintingReport);
  const platform::PrintOutcome outcome = printer_.PrintText(u"Zentrova Backupreport", reportText);
  // The status line is cleared before any error box, so it does not stay up behind the message.
  if (status_) status_(u"");
  if (outcome == platform::PrintOutcome::Printed) return;
  // A missing printer gets its own text. Every other outcome that is not Printed gets the general
  // failure text.
  const std::u16string text(outcome == platform::PrintOutcome::NoPrinter ? kNoPrinter : kPrintFailed);
  foundation::ShowMessageBox(prompter_, text, {}, foundation::kMsgError, foundation::kBtnOk);
}

}  // namespace zn::app
