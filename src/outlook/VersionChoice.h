#pragma once
// Which of the installed Outlook versions the program works with. With two installations the user
// chooses through a dialog (once, or every time); the dialog itself belongs to the main window and
// is reached through VersionChoiceUi.

#include <string>
#include <vector>

#include "outlook/OutlookInstall.h"
#include "platform/Platform.h"

namespace zn::outlook {

// The information page shown for the Office edition from the Windows Store.
inline constexpr char16_t kStoreEditionInfoUrl[] =
    u"https://www.brightmoor-software.de/zentrova/office-store.html";

struct VersionChoiceRequest {
  std::u16string caption;        // "Auswahl der Outlook Version"
  std::u16string text;           // the dialog's explanation
  std::u16string rememberLabel;  // "Auswahl merken"
  std::u16string buttons[2];     // NameAndBit of the newer and of the older installation
};

struct VersionChoiceAnswer {
  int button = 0;  // 0 or 1; closing the dialog through its window menu counts as 0
  bool remember = false;
};

class VersionChoiceUi {
 public:
  virtual ~VersionChoiceUi() = default;
  // Shows TOutlookVersionDlg modally.
  virtual VersionChoiceAnswer ChooseOutlookVersion(const VersionChoiceRequest& request) = 0;
  // Opens a page of the maker's web site in the default browser.
  virtual void OpenWebPage(const std::u16string& url) = 0;
};

// True on Windows 10 and later when the Office package from the Windows Store is installed for the
// user.
bool CheckWindowsStoreVersion(platform::Platform& platform);

// Rebuilds installList (OInstallList) and sets ChosenOutlookVersion; true when an Outlook was
// found. A remembered choice (OutlookToSave) that no longer names an installation is asked again.
inline constexpr char16_t kNoOutlookFound[] =
    u"Auf diesem Rechner konnte keine Installation von \"Microsoft® Outlook\" ermittelt werden!";

bool GetOutlookVersionToUse(platform::Platform& platform, VersionChoiceUi& ui,
                            std::vector<TOutlookInstall>& installList);

}  // namespace zn::outlook
