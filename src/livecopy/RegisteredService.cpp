#include "livecopy/RegisteredService.h"

#include "foundation/RegistryHelpers.h"
#include "text/Case.h"
#include "text/Trim.h"

namespace zn::livecopy {

namespace {

std::u16string ProgramPart(std::u16string_view imagePath) {
  if (imagePath.starts_with(u'"')) {
    size_t close = imagePath.find(u'"', 1);
    return std::u16string(imagePath.substr(1, close == std::u16string_view::npos ? close : close - 1));
  }
  for (size_t at = text::FindNoCase(imagePath, u".exe"); at != std::u16string_view::npos;
       at = text::FindNoCase(imagePath, u".exe", at + 1)) {
    size_t end = at + 4;
    if (end == imagePath.size() || imagePath[end] == u' ') return std::u16string(imagePath.substr(0, end));
  }
  return std::u16string(imagePath);
}

std::u16string WithoutNtPrefix(std::u16string path) {
  for (std::u16string_view prefix : {u"\\??\\", u"\\\\?\\"}) {
    if (path.starts_with(prefix)) return path.substr(prefix.size());
  }
  return path;
}

}  // namespace

std::u16string ServiceProgramOf(platform::System& system, std::u16string_view imagePath) {
  std::u16string program = ProgramPart(text::Trim(imagePath));
  std::optional<std::u16string> expanded = system.ExpandEnvironment(program);
  return WithoutNtPrefix(text::Trim(expanded ? *expanded : program));
}

std::u16string RegisteredServiceProgram(platform::Platform& platform) {
  foundation::RegistryHelpers registry(platform.registry, platform.system);
  std::u16string imagePath = registry.ReadString(foundation::kRootLocalMachine, kServiceKey, u"ImagePath");
  if (imagePath.empty()) return {};
  return ServiceProgramOf(platform.system, imagePath);
}

bool LiveCopyServiceInstalled(platform::Platform& platform) {
  std::u16string program = RegisteredServiceProgram(platform);
  return !program.empty() && platform.files.FileExists(program);
}

bool IsRegisteredServiceProgram(platform::Platform& platform, std::u16string_view serverProgram) {
  std::u16string registered = RegisteredServiceProgram(platform);
  return !registered.empty() && !serverProgram.empty() && text::EqualsNoCase(registered, serverProgram);
}

}  // namespace zn::livecopy
