/*
 * Holds a copy of the platform whose prompter is a ConsolePrompter, so message boxes during
 * Outlook work go to the console. It also answers the version-choice UI without a dialog.
 * ChooseVersion must run before Chosen, because Chosen reads the list that ChooseVersion fills.
 */
#include "cli/OutlookSession.h"

#include "outlook/ChosenVersion.h"
#include "text/Numbers.h"

namespace zn::cli {

OutlookSession::OutlookSession(CliContext& context)
    : context_(context),
      prompter_(context.console),
      platform_(platform::Overridden(context.platform, {.prompter = &prompter_})) {}

bool OutlookSession::ChooseVersion() {
  if (!outlook::GetOutlookVersionToUse(platform_, *this, installs_)) {
    context_.console.Err(std::u16string(outlook::kNoOutlookFound) + u"\r\n");
    return false;
  }
  return true;
}

const outlook::TOutlookInstall& OutlookSession::Chosen() const {
  for (const auto& install : installs_) {
    if (install.Version > 0 && text::IntText(install.Version) == outlook::ChosenOutlookVersion())
      return install;
  }
  // When no entry with a positive version matches, the first entry is returned, which needs a
  // non-empty list.
  return installs_.front();
}

outlook::VersionChoiceAnswer OutlookSession::ChooseOutlookVersion(const outlook::VersionChoiceRequest&) {
  return {0, false};  // as when the dialog is closed: the newest version, nothing remembered
}

void OutlookSession::OpenWebPage(const std::u16string& url) {
  context_.console.Err(url + u"\r\n");
}

}  // namespace zn::cli
