#include "ToolFixture.h"

#include "foundation/RegistryHelpers.h"
#include "foundation/regfile/TExRegistry.h"

namespace zn::app::tools::test {

ToolFixture::ToolFixture() {
  fake.files.AddFolder(u"C:\\Users\\Anna\\Desktop");
}

void ToolFixture::Set(std::u16string_view key, std::u16string_view name, std::u16string_view value) {
  foundation::RegistryHelpers(fake.registry, fake.system)
      .WriteString(foundation::kRootCurrentUser, key, name, value);
}

bool ToolFixture::KeyExists(std::u16string_view key) {
  return foundation::RegistryHelpers(fake.registry, fake.system).KeyExists(foundation::kRootCurrentUser, key);
}

std::u16string ToolFixture::Read(std::u16string_view key, std::u16string_view name) {
  return foundation::RegistryHelpers(fake.registry, fake.system)
      .ReadString(foundation::kRootCurrentUser, key, name);
}

namespace {

std::string ExportOf(platform::Registry& registry, const platform::CodePage& codePage,
                     std::u16string_view key) {
  foundation::TExRegistry reg(registry, codePage, nullptr);
  reg.SetRoot(platform::RegRoot::CurrentUser);
  reg.SetAccess(platform::kKeyRead);
  if (!reg.OpenKey(key, false)) return {};
  std::string text;
  reg.ExportKey(text);
  return text;
}

}  // namespace

std::string ToolFixture::Export(std::u16string_view key) {
  return ExportOf(fake.registry, fake.codePage, key);
}

std::string ToolFixture::ExportAfterImport(std::u16string_view file, std::u16string_view key) {
  platform::MemoryRegistry empty;
  foundation::TExRegistry reg(empty, fake.codePage, &fake.files);
  reg.SetRoot(platform::RegRoot::CurrentUser);
  reg.ImportRegFile(file);
  return ExportOf(empty, fake.codePage, key);
}

void ToolFixture::OutlookRuns() {
  fake.processControl.AddProgram(u"C:\\Program Files\\Microsoft Office\\root\\Office16\\OUTLOOK.EXE");
}

}  // namespace zn::app::tools::test
