#pragma once
// What the Outlook commands of the console share: the platform with console prompts and the
// choice of the Outlook version without a dialog (a remembered choice, else the newest version).

#include <string>
#include <vector>

#include "cli/Cli.h"
#include "cli/ConsolePrompter.h"
#include "outlook/OutlookInstall.h"
#include "outlook/VersionChoice.h"

namespace zn::cli {

class OutlookSession : private outlook::VersionChoiceUi {
 public:
  explicit OutlookSession(CliContext& context);

  // Sets ChosenOutlookVersion; false (with the message) when no Outlook is installed.
  bool ChooseVersion();
  const std::vector<outlook::TOutlookInstall>& installs() const { return installs_; }
  // The entry of the chosen version.
  const outlook::TOutlookInstall& Chosen() const;
  platform::Platform& platform() { return platform_; }

 private:
  outlook::VersionChoiceAnswer ChooseOutlookVersion(const outlook::VersionChoiceRequest& request) override;
  void OpenWebPage(const std::u16string& url) override;

  CliContext& context_;
  ConsolePrompter prompter_;
  platform::Platform platform_;
  std::vector<outlook::TOutlookInstall> installs_;
};

}  // namespace zn::cli
