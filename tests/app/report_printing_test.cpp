/*
 * Checks that ReportPrinting sends the report text to the printer for each outcome. The printing
 * status is shown and then cleared, and a message appears only when printing did not succeed.
 */
#include <gtest/gtest.h>

#include "app/ReportPrinting.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPrompter.h"

namespace zn::app {
namespace {

TEST(ReportPrinting, PrintsTheReportAndTellsWhyItCouldNot) {
  struct Case {
    platform::PrintOutcome outcome;
    std::u16string_view message;  // empty: none
  } cases[] = {{platform::PrintOutcome::Printed, u""},
               {platform::PrintOutcome::NoPrinter, kNoPrinter},
               {platform::PrintOutcome::Failed, kPrintFailed}};
  for (const Case& c : cases) {
    test::RecordingPrinter printer(c.outcome);
    test::ScriptedPrompter prompter;
    std::vector<std::u16string> status;
    ReportPrinting printing(printer, prompter, [&](std::u16string_view text) { status.emplace_back(text); });
    printing.PrintReport(u"Backup war ERFOLGREICH!\r\n");
    EXPECT_EQ(printer.printed, std::vector<std::u16string>{u"Backup war ERFOLGREICH!\r\n"});
    // The status callback gets the printing text first and an empty text after it, whatever the
    // outcome.
    EXPECT_EQ(status, (std::vector<std::u16string>{std::u16string(kPrintingReport), u""}));
    if (c.message.empty()) {
      EXPECT_TRUE(prompter.shown().empty());
    } else {
      ASSERT_EQ(prompter.shown().size(), 1u);
      EXPECT_EQ(prompter.shown()[0].text, c.message);
    }
  }
}

}  // namespace
}  // namespace zn::app
