/*
 * Checks that each prepared file and options.outlookDouble exist, and records any missing one as a
 * problem without stopping. It then writes every part in a fixed order through one DemoWriter and
 * returns all the problems collected.
 */
#include "demo/DemoEnvironment.h"

#include "demo/DemoParts.h"
#include "demo/DemoWriter.h"

namespace zn::demo {

std::vector<std::u16string> WriteDemoEnvironment(platform::Platform& platform, const DemoOptions& options) {
  DemoLayout layout = LayoutOf(platform, options.root);
  DemoWriter out(platform);
  for (const PreparedFile& file : layout.PreparedFiles()) {
    if (!platform.files.FileExists(file.path)) out.Problem(u"Datei fehlt: " + file.path);
  }
  if (!platform.files.FileExists(options.outlookDouble))
    out.Problem(u"OUTLOOK.EXE-Ersatz fehlt: " + options.outlookDouble);
  WriteOutlookInstallation(out, layout, options.outlookDouble);
  WriteMailProfiles(out, layout);
  WriteOfficeSettings(out);
  WriteOfficeFiles(out, layout);
  WriteBrowsers(out, layout);
  WriteOwnDocuments(out, layout);
  WriteDemoTask(out, layout, options.password);
  return out.problems();
}

}  // namespace zn::demo
