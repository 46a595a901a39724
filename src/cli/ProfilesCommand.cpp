/*
 * Lists the installed Outlook versions, the version in use, and every mail profile under the
 * chosen version's profile root with its data files. All output is built into one string and
 * printed at the end. When no Outlook is found, the command fails before anything is printed.
 */
#include "cli/ProfilesCommand.h"

#include "cli/OutlookSession.h"
#include "foundation/FileProbes.h"
#include "foundation/SizeFormat.h"
#include "outlook/ChosenVersion.h"
#include "outlook/DataFiles.h"
#include "outlook/ProfileNames.h"
#include "outlook/Profiles.h"

namespace zn::cli {

namespace {

// Builds one indented line per data file: its remark, its path, and either its stored size or
// "Datei fehlt" when no file exists at that path.
std::u16string DataFileLine(platform::Platform& platform, const outlook::MailProfile& profile, size_t i) {
  const std::u16string& path = profile.FDataFile[i];
  std::u16string size =
      platform.files.FileExists(path)
          ? foundation::FormatSize(profile.FDataFileSize[i], platform.locale.DecimalSeparator())
          : u"Datei fehlt";
  return u"    " + profile.FDataFileRemarks[i] + u": " + path + u" (" + size + u")\r\n";
}

}  // namespace

int RunProfilesCommand(const Args& args, CliContext& context) {
  if (!args.empty()) {
    context.console.Err(u"Aufruf: zentrova-cli profiles\r\n");
    return kExitUsage;
  }
  OutlookSession session(context);
  if (!session.ChooseVersion()) return kExitFailed;
  platform::Platform& platform = session.platform();

  std::u16string out = u"Installierte Outlook-Versionen:\r\n";
  for (const auto& install : session.installs()) {
    // Entries without a positive version are left out of the list.
    if (install.Version > 0) out += u"  " + install.NameAndBit + u": " + install.OutlookExeFile + u"\r\n";
  }
  out += u"Verwendete Version: " + session.Chosen().NameAndBit + u"\r\n";

  outlook::Profiles profiles(platform, outlook::ChosenOutlookVersion());
  std::vector<outlook::MailProfile> list;
  profiles.ListProfiles(list);
  std::u16string standard = profiles.DefaultProfileName();
  out += u"\r\nProfile (" + profiles.Root() + u"):\r\n";
  if (list.empty()) out += u"  keine\r\n";
  for (auto& profile : list) {
    // Reads each profile's data files before its lines are built from FDataFile, FDataFileSize and
    // FDataFileRemarks.
    outlook::ReadDataFiles(platform, profile, profiles.Root(), true);
    out += u"  " + outlook::ProfileDisplayName(profile.ProfilName) +
           (profile.ProfilName == standard ? u" (Standardprofil)" : u"") + u"\r\n";
    if (profile.FDataFile.empty()) out += u"    keine Datendateien\r\n";
    for (size_t i = 0; i < profile.FDataFile.size(); ++i) out += DataFileLine(platform, profile, i);
  }
  context.console.Out(out);
  return kExitOk;
}

}  // namespace zn::cli
