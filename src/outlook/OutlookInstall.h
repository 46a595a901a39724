#pragma once
// One installation probe's finding: which Outlook, where, and how it is shown to the user.

#include <string>
#include <string_view>

namespace zn::outlook {

struct TOutlookInstall {
  int Version = 0;            // major version of OUTLOOK.EXE; 0: nothing found, or a version already listed
  int Installation = 0;       // the probe that found it, 1 to 11
  std::u16string Name;        // display name; empty when Version is 0
  std::u16string NameAndBit;  // Name + " (32 Bit)" / " (64 Bit)" from Outlook 2010 on
  std::u16string OutlookExeFile;
};

// "Outlook 97" ... "Outlook 2013", "Outlook ab 2016" on Windows 10 and later (version code 11),
// "Outlook 2016" before; "unbekannt" for any other text.
std::u16string OutlookDisplayName(std::u16string_view version, int windowsVersionCode);

}  // namespace zn::outlook
