/*
 * Builds the registry and file picture of a 64-bit Office Click-to-Run Outlook installation under
 * HKEY_LOCAL_MACHINE, starting with a copy of the given program file at the layout's Outlook path.
 */
#include "demo/DemoParts.h"
#include "outlook/InstallationProbes.h"
#include "outlook/OfficeKeys.h"

namespace zn::demo {

void WriteOutlookInstallation(DemoWriter& out, const DemoLayout& layout, std::u16string_view outlookDouble) {
  constexpr auto kMachine = platform::RegRoot::LocalMachine;
  const std::u16string exe = layout.OutlookExe();
  out.Copy(outlookDouble, exe);
  // App Paths and its Click-to-Run copy, as an Office 365 installation writes them.
  for (int probe : {1, 2}) {
    // Each probe key gets the full program path as its default value and the program's folder in
    // Path.
    out.String(kMachine, outlook::ProbeKey(probe), u"", exe);
    out.String(kMachine, outlook::ProbeKey(probe), u"Path", FolderOf(exe));
  }
  out.String(kMachine, outlook::OutlookKey(u"16"), u"Bitness", u"x64");
  constexpr char16_t kClickToRun[] = u"SOFTWARE\\Microsoft\\Office\\ClickToRun\\Configuration";
  out.String(kMachine, kClickToRun, u"Platform", u"x64");
  out.String(kMachine, kClickToRun, u"ProductReleaseIds", u"O365ProPlusRetail");
  out.String(kMachine, kClickToRun, u"InstallationPath", layout.programFiles + u"Microsoft Office");
}

}  // namespace zn::demo
