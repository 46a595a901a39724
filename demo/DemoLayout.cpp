/*
 * Derives the demo's paths from the platform's shell folders and lists the files that must exist
 * before the environment is written.
 */
#include "demo/DemoLayout.h"

#include "foundation/Paths.h"

namespace zn::demo {

using foundation::WithBackslash;
using platform::ShellFolder;

std::u16string DemoLayout::TaskFile() const {
  // The task file sits in the root and is named after the office profile with the .zvt ending.
  return root + std::u16string(kOfficeProfile) + u".zvt";
}

std::vector<PreparedFile> DemoLayout::PreparedFiles() const {
  using Kind = PreparedFile::Kind;
  // The five data files' shares add up to 100 percent, with the office store first.
  std::vector<PreparedFile> files = {
      {Kind::DataFile, 40, DataFolder() + kOfficePst},  {Kind::DataFile, 15, DataFolder() + kProjectsPst},
      {Kind::DataFile, 25, DataFolder() + kArchivePst}, {Kind::DataFile, 10, DataFolder() + kPrivatePst},
      {Kind::DataFile, 10, OstFolder() + kPrivateOst},
  };
  // Each Firefox profile folder needs two SQLite files; their share is 0 because they are no data
  // files.
  for (const auto* profile : kFirefoxProfiles) {
    std::u16string folder = FirefoxFolder() + u"Profiles\\" + profile + u"\\";
    files.push_back({Kind::Sqlite, 0, folder + u"places.sqlite"});
    files.push_back({Kind::Sqlite, 0, folder + u"key4.db"});
  }
  return files;
}

DemoLayout LayoutOf(platform::Platform& platform, std::u16string_view root) {
  // WithBackslash gives each folder the trailing backslash that DemoLayout's path helpers append
  // to directly.
  auto folder = [&](ShellFolder which) { return WithBackslash(platform.folders.Path(which)); };
  return DemoLayout{.root = WithBackslash(root),
                    .documents = folder(ShellFolder::Documents),
                    .roaming = folder(ShellFolder::RoamingAppData),
                    .local = folder(ShellFolder::LocalAppData),
                    .favorites = folder(ShellFolder::Favorites),
                    .programFiles = folder(ShellFolder::ProgramFiles)};
}

}  // namespace zn::demo
