/*
 * Checks the entry name and the schedule, then writes the task XML into the temporary folder and
 * runs schtasks.exe with each argument quoted. Every outcome is shown in a message box.
 * CheckEntryName and BuildTaskXml must both pass before anything is written, and the XML file must
 * exist before the command runs.
 */
#include "automation/SchedulerEntry.h"

#include "automation/Messages.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/WindowsVersion.h"
#include "text/Numbers.h"
#include "text/Trim.h"
#include "text/Utf.h"

namespace zn::automation {

namespace {

constexpr std::u16string_view kForbidden = u"\"*/:<>?\\|";

// Keeps the last two decimal digits, so the year 2024 becomes "24" and the month 7 becomes "07".
std::u16string TwoDigits(int value) {
  value %= 100;
  return {char16_t(u'0' + value / 10), char16_t(u'0' + value % 10)};
}

std::u16string XmlFileName(const platform::DateTime& now) {
  return u"ZNTTask_" + TwoDigits(now.year) + TwoDigits(now.month) + TwoDigits(now.day) + u"-" +
         TwoDigits(now.hour) + TwoDigits(now.minute) + TwoDigits(now.second) + u".xml";
}

// Every box has the product name as its title and only an OK button.
void Show(platform::Platform& platform, const std::u16string& text, int kind) {
  foundation::ShowMessageBox(platform.prompter, text, foundation::kProductName, kind, foundation::kBtnOk);
}

}  // namespace

std::optional<std::u16string> CheckEntryName(std::u16string_view name) {
  std::u16string trimmed = text::Trim(name);
  if (trimmed.empty()) return std::u16string(messages::kTaskNameMissing);
  // Only the first forbidden character is named, so "Daily:Backup?" reports ":".
  size_t at = trimmed.find_first_of(kForbidden);
  if (at == std::u16string::npos) return std::nullopt;
  return messages::Filled(messages::kCharacterNotAllowed, trimmed.substr(at, 1));
}

std::u16string QuoteArgument(std::u16string_view argument) {
  std::u16string out = u"\"";
  size_t backslashes = 0;
  for (char16_t c : argument) {
    if (c == u'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled and the quote escaped; elsewhere they stay as they are.
    out.append(c == u'"' ? 2 * backslashes + 1 : backslashes, u'\\');
    backslashes = 0;
    out.push_back(c);
  }
  out.append(2 * backslashes, u'\\');
  return out + u"\"";
}

SchedulerResult CreateSchedulerEntry(platform::Platform& platform, const SchedulerRequest& request) {
  if (auto problem = CheckEntryName(request.name)) {
    Show(platform, *problem, foundation::kMsgError);
    return SchedulerResult::NameRefused;
  }
  TaskXml xml = BuildTaskXml(request.schedule, request.program, request.taskFile);
  if (!xml.problem.empty()) {
    Show(platform, xml.problem, foundation::kMsgError);
    return SchedulerResult::ScheduleRefused;
  }
  std::u16string xmlPath = foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::Temp)) +
                           XmlFileName(platform.locale.Now());
  std::u16string name = text::Trim(request.name);
  // When WindowsVersionCode reports a code above 10, the entry goes into the scheduler folder
  // Zentrova.
  if (foundation::WindowsVersionCode(platform.system.Version(), platform.prompter) > 10)
    name = u"Zentrova\\" + name;
  std::u16string command =
      QuoteArgument(foundation::WithBackslash(platform.folders.Path(platform::ShellFolder::System)) +
                    u"schtasks.exe") +
      u" /CREATE /XML " + QuoteArgument(xmlPath) + u" /F /TN " + QuoteArgument(name);
  // The XML is written as UTF-16 file bytes. A failed write and a non-zero return from Run both
  // end in the same failure box, which shows the full command.
  bool written = platform.files.WriteAll(xmlPath, text::Utf16FileBytes(xml.text)) == 0;
  if (written && platform.processes.Run(command, platform::kSwHide, true, nullptr) == 0) {
    Show(platform, messages::kTaskCreated, foundation::kMsgInformation);
    return SchedulerResult::Created;
  }
  Show(platform, messages::kTaskNotCreated + command, foundation::kMsgError);
  return SchedulerResult::Failed;
}

}  // namespace zn::automation
