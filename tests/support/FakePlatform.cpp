/*
 * In-memory fakes for volumes, shell links, environment expansion, local time and process starts;
 * each keeps its state in public members that tests fill and inspect. The constructor supplies a C
 * drive and the documents, temp and Windows folders.
 */
#include "support/FakePlatform.h"

#include "text/Case.h"

namespace zn::test {

const FakeVolumes::Drive* FakeVolumes::Find(std::u16string_view path) const {
  // Only paths that start with a drive letter and a colon match. The letter is upper-cased, so
  // "c:" and "C:" find the same drive, while UNC paths yield null.
  if (path.size() < 2 || path[1] != u':') return nullptr;
  auto it = drives.find(text::UpperChar(path[0]));
  return it == drives.end() ? nullptr : &it->second;
}

uint64_t FakeVolumes::FreeBytes(std::u16string_view path) {
  const Drive* d = Find(path);
  return d ? d->freeBytes : 0;
}

std::optional<platform::VolumeInfo> FakeVolumes::Information(std::u16string_view root) {
  const Drive* d = Find(root);
  if (!d) return std::nullopt;
  return d->info;
}

platform::DriveKind FakeVolumes::Kind(std::u16string_view root) {
  const Drive* d = Find(root);
  return d ? d->kind : platform::DriveKind::NoRootDir;
}

std::vector<std::u16string> FakeVolumes::Drives() {
  std::vector<std::u16string> roots;
  for (const auto& [letter, drive] : drives) roots.push_back(std::u16string{letter, u':', u'\\'});
  return roots;
}

// Every attempt is recorded, failed ones too. A share matching reachableShares without case
// becomes a remote drive with 1 TiB free under the first letter of localName, replacing any drive
// already there; localName must not be empty.
bool FakeVolumes::ConnectNetworkDrive(std::u16string_view localName, std::u16string_view remotePath) {
  connections.emplace_back(localName, remotePath);
  for (const auto& share : reachableShares) {
    if (text::EqualsNoCase(share, remotePath)) {
      drives[text::UpperChar(localName[0])] = Drive{{u"Netz", u"NTFS"}, platform::DriveKind::Remote, 1ull << 40};
      return true;
    }
  }
  return false;
}

bool FakeShell::SaveShortcut(const platform::Shortcut& link, std::u16string_view path) {
  if (failSaves) return false;
  // Keys are upper-cased so that paths match without case; saving the same path again overwrites
  // the link.
  shortcuts[text::Upper(path)] = link;
  return true;
}

std::optional<platform::Shortcut> FakeShell::LoadShortcut(std::u16string_view path) {
  auto it = shortcuts.find(text::Upper(path));
  if (it == shortcuts.end()) return std::nullopt;
  return it->second;
}

bool FakeShell::DeleteToRecycleBin(std::u16string_view path) {
  recycled.emplace_back(path);
  return true;
}

// Each %NAME% is replaced with the value stored under the upper-cased name. An unknown name keeps
// its percent signs, and scanning resumes after its closing '%', so "%A%B%" with A unknown stays
// "%A%B%". A lone '%' is copied as is.
std::optional<std::u16string> FakeSystem::ExpandEnvironment(std::u16string_view text) {
  std::u16string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t open = text.find(u'%', i);
    size_t close = open == std::u16string_view::npos ? open : text.find(u'%', open + 1);
    if (close == std::u16string_view::npos) {
      out.append(text.substr(i));
      break;
    }
    out.append(text.substr(i, open - i));
    std::u16string name(text.substr(open + 1, close - open - 1));
    auto it = environment.find(text::Upper(name));
    out += it == environment.end() ? u"%" + name + u"%" : it->second;
    i = close + 1;
  }
  // Results of 1024 units or more count as failure.
  if (out.size() >= 1024) return std::nullopt;
  return out;
}

std::optional<platform::DateTime> FakeLocale::LocalTimeOf(uint64_t fileTime) {
  constexpr uint64_t kUnixEpoch = 116444736000000000ull;  // 1970-01-01 as FILETIME
  if (fileTime < kUnixEpoch) return std::nullopt;
  // The time is taken as UTC with no zone shift. For example, kUnixEpoch plus 864000000000 ticks
  // gives days 1, which the steps below turn into 1970-01-02 00:00:00.
  int64_t seconds = static_cast<int64_t>((fileTime - kUnixEpoch) / 10000000);
  int64_t days = seconds / 86400, rest = seconds % 86400;
  // Civil date from days since 1970-01-01 (Howard Hinnant's algorithm).
  days += 719468;
  int64_t era = days / 146097, doe = days - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
  int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1), month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  int year = static_cast<int>(yoe + era * 400 + (month <= 2));
  return platform::DateTime{year, month, day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60),
                            static_cast<int>(rest % 60), 0};
}

// The start is only recorded: the id is always 4242, and exitCode is reported only when waiting,
// otherwise 0.
int FakeProcesses::Run(const std::u16string& commandLine, int, bool wait, uint32_t* processId) {
  started.push_back(commandLine);
  if (processId) *processId = 4242;
  return wait ? exitCode : 0;
}

FakePlatform::FakePlatform() {
  // 50 GiB free on an NTFS system drive.
  volumes.drives[u'C'] = FakeVolumes::Drive{{u"System", u"NTFS"}, platform::DriveKind::Fixed, 50ull << 30};
  files.AddFolder(folders.paths[platform::ShellFolder::Documents]);
  files.AddFolder(folders.paths[platform::ShellFolder::Temp]);
  files.AddFolder(folders.paths[platform::ShellFolder::Windows]);
}

}  // namespace zn::test
