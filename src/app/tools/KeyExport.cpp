#include "app/tools/KeyExport.h"

#include <exception>
#include <string>

#include "foundation/FileProbes.h"
#include "foundation/regfile/TExRegistry.h"

namespace zn::app::tools {
namespace {

using platform::RegRoot;

// Every subkey below the key opens; an export leaves out the ones that do not.
bool WholeTreeReadable(platform::Registry& registry, const std::u16string& key) {
  auto opened = registry.OpenKey(RegRoot::CurrentUser, key, platform::kKeyRead);
  if (!opened) return false;
  for (const std::u16string& name : opened->SubKeyNames()) {
    if (!WholeTreeReadable(registry, key + u"\\" + name)) return false;
  }
  return true;
}

bool RemoveStaleFile(platform::FileSystem& files, std::u16string_view path) {
  if (!files.FileExists(path)) return true;
  foundation::ClearReadOnly(files, path);
  return files.RemoveFile(path);
}

}  // namespace

KeyExport ExportKeyToFile(const ToolContext& context, std::u16string_view key, std::u16string_view path) {
  platform::Platform& platform = context.platform;
  if (!RemoveStaleFile(platform.files, path)) return KeyExport::StaleFile;
  foundation::TExRegistry reg(platform);
  reg.SetRoot(RegRoot::CurrentUser);
  reg.SetAccess(platform::kKeyRead);
  reg.SetExportForm(foundation::TExRegistry::ExportForm::Regedit4OrVersion5);
  if (!reg.OpenKey(key, false)) return KeyExport::NoKey;
  bool complete = false;
  try {
    reg.ExportKey(path);
    context.keepResponsive();
    foundation::ClearReadOnly(platform.files, path);
    std::string written, current;
    reg.ExportKey(current);
    complete = platform.files.ReadAll(path, written) == 0 && written == current &&
               WholeTreeReadable(platform.registry, std::u16string(key));
  } catch (const std::exception&) {
    complete = false;
  }
  if (complete) return KeyExport::Saved;
  if (platform.files.FileExists(path)) platform.files.RemoveFile(path);
  return KeyExport::Failed;
}

}  // namespace zn::app::tools
