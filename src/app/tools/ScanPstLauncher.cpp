#include "app/tools/ScanPstLauncher.h"

#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "outlook/OfficeKeys.h"
#include "text/Case.h"
#include "text/Numbers.h"

namespace zn::app::tools {
namespace {

constexpr char16_t kScanPst[] = u"scanpst.exe";

std::u16string WithoutX86(std::u16string path) {
  for (size_t at; (at = path.find(u" (x86)")) != std::u16string::npos;) path.erase(at, 6);
  return path;
}

std::u16string Expanded(const ToolContext& context, std::u16string_view folder) {
  return foundation::ExpandPath(context.platform.system, folder, true) + kScanPst;
}

bool Office64Bit(const ToolContext& context) {
  foundation::RegistryHelpers reg(context.platform.registry, context.platform.system);
  const std::u16string bitness =
      reg.ReadString(foundation::kRootLocalMachine, outlook::OutlookKey(context.version), u"Bitness");
  return text::Upper(bitness) == u"X64";
}

}  // namespace

ScanPstPlace LocateScanPst(const ToolContext& context) {
  platform::Platform& platform = context.platform;
  const int v = outlook::VersionNumber(context.version);
  const std::u16string number = text::IntText(v);
  ScanPstPlace place;
  if (v > 11)
    place.path = platform.folders.Path(platform::ShellFolder::ProgramFiles) + u"\\Microsoft Office\\Office" +
                 number + u"\\" + kScanPst;
  else
    place.path = foundation::ExpandPath(platform.system, u"%CommonProgramFiles%", false) +
                 u"\\System\\MSMAPI\\1031\\" + kScanPst;
  if (v >= 14 && Office64Bit(context)) {
    place.redirected = platform.system.IsWow64();
    if (place.redirected) platform.system.SetFsRedirection(true);
    place.path = WithoutX86(Expanded(context, u"%ProgramFiles%\\Microsoft Office\\Office" + number));
  }
  if (!platform.files.FileExists(place.path) && v > 15)
    place.path = Expanded(context, u"%ProgramFiles%\\Microsoft Office\\root\\Office" + number);
  if (place.redirected) place.path = WithoutX86(place.path);
  return place;
}

std::u16string OpenScanPst(const ToolContext& context, platform::ShellLauncher& launcher) {
  const ScanPstPlace place = LocateScanPst(context);
  if (context.platform.files.FileExists(place.path))
    launcher.Launch(u"open", place.path, u"", platform::kSwShowNormal);
  else
    launcher.Launch(u"open", u"explorer.EXE", place.path.substr(0, place.path.rfind(u'\\') + 1),
                    platform::kSwShowNormal);
  if (place.redirected) context.platform.system.SetFsRedirection(false);
  return place.path;
}

}  // namespace zn::app::tools
