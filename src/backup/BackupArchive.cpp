#include "backup/BackupArchive.h"

#include "archive/VolumeNames.h"
#include "outlook/ProfileNames.h"
#include "text/Case.h"
#include "text/Numbers.h"

namespace zn::backup {

namespace {

std::u16string Digits(int value, size_t width) {
  std::u16string digits;
  for (size_t i = 0; i < width; ++i, value /= 10) digits.insert(digits.begin(), u'0' + value % 10);
  return digits;
}

}  // namespace

std::u16string ArchiveBaseName(std::u16string_view profileName) {
  std::u16string decoded = outlook::ProfileDisplayName(profileName);
  if (text::EqualsNoCase(decoded, kInternetSettingsProfile)) return u"MOIS";
  std::u16string base = outlook::ProfileFileName(profileName);
  // The escapes can yield control characters, which no Windows file name may hold either.
  for (char16_t& c : base) {
    if (c < u' ') c = u'_';
  }
  return base;
}

std::u16string ArchiveStamp(const platform::DateTime& start) {
  return Digits(start.year, 4) + u"-" + Digits(start.month, 2) + u"-" + Digits(start.day, 2) + u"_" +
         Digits(start.hour, 2) + u"-" + Digits(start.minute, 2) + u"-" + Digits(start.second, 2);
}

std::u16string ArchiveName(std::u16string_view folder, std::u16string_view baseName,
                           std::u16string_view stamp) {
  return std::u16string(folder) + std::u16string(baseName) + u"_" + std::u16string(stamp) +
         std::u16string(kArchiveExtension);
}

std::u16string RotationMask(std::u16string_view baseName) {
  return std::u16string(baseName) + u"_\?\?\?\?-\?\?-\?\?*" + std::u16string(kArchiveExtension);
}

std::optional<uint64_t> VolumeSizeFromBlockSize(std::u16string_view blockSize) {
  std::optional<int64_t> bytes = text::ParseInt64(blockSize.substr(0, blockSize.find(u'#')));
  if (!bytes || *bytes < 2) return std::nullopt;
  return static_cast<uint64_t>(*bytes - 1);
}

std::vector<std::u16string> ArchiveVolumeNames(std::u16string_view archivePath, uint32_t count) {
  std::vector<std::u16string> names;
  for (uint32_t n = 1; n < count; ++n) names.push_back(archive::VolumeName(archivePath, n));
  if (count > 0) names.emplace_back(archivePath);
  return names;
}

}  // namespace zn::backup
