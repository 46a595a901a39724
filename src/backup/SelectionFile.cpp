#include "backup/SelectionFile.h"

#include "backup/BackupArchive.h"

namespace zn::backup {

std::u16string RememberFolder(platform::Platform& platform) {
  std::u16string folder = platform.folders.Path(platform::ShellFolder::RoamingAppData);
  if (!folder.ends_with(u'\\')) folder += u'\\';
  return folder + u"Zentrova\\";
}

std::u16string SelectionFilePath(platform::Platform& platform, std::u16string_view profileName) {
  return RememberFolder(platform) + ArchiveBaseName(profileName) + u".pref";
}

}  // namespace zn::backup
