/*
 * Decides whether a registry file from a backup may be imported. The keys an element's registry
 * sources cover are derived from the backup element list, for the backed-up and for the current
 * version. Every key the file names must lie below HKEY_CURRENT_USER and equal one of them or lie
 * below one. The file is parsed with a sink that records keys only, so the check writes nothing.
 */
#include "restore/RegistryFileScope.h"

#include <algorithm>

#include "archive/EntryName.h"
#include "backup/SettingsElements.h"
#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/RegFileParser.h"
#include "foundation/regfile/RegRootNames.h"
#include "outlook/OfficeKeys.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::restore {

namespace {

// Leading and trailing backslashes are dropped so that paths from the element list and from the
// file compare alike.
std::u16string Normal(std::u16string_view path) {
  while (!path.empty() && path.front() == u'\\') path.remove_prefix(1);
  while (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
  return std::u16string(path);
}

bool Below(std::u16string_view path, std::u16string_view key) {
  // Key A\B covers A\B and A\B\C but not A\BC; case is ignored.
  return text::EqualsNoCase(path, key) ||
         (path.size() > key.size() && text::StartsWithNoCase(path, key) && path[key.size()] == u'\\');
}

void AddKeysOf(std::vector<std::u16string>& keys, int version, const std::u16string& profile,
               std::u16string_view fileName) {
  // A settings context for this version and profile yields the backup elements' sources. Only
  // registry-key sources whose archive entry has this file's name add their path.
  backup::SettingsContext context;
  context.outlookVersion = version;
  context.profile = profile;
  const std::u16string versionText = text::IntText(version);
  context.profileKey = outlook::ProfilesRoot(versionText) + u"\\" + profile;
  context.accountManagerKey = outlook::AccountManagerKeyOf(versionText, profile);
  context.accountPasswords = true;
  for (const auto& element : backup::SettingsElements(context)) {
    for (const auto& source : element.sources) {
      if (source.kind != backup::SourceKind::RegistryKey) continue;
      if (!text::EqualsNoCase(archive::BareName(source.entry), fileName)) continue;
      keys.push_back(Normal(source.path));
      // The account manager's older place serves when the version's own is missing.
      if (text::EqualsNoCase(Normal(source.path), Normal(context.accountManagerKey)))
        keys.push_back(Normal(outlook::FallbackAccountManagerKey(profile)));
    }
  }
}

// Records the keys of a registry text without writing anything.
class KeyList : public foundation::RegFileSink {
 public:
  void Key(platform::RegRoot root, std::u16string_view path) override {
    keys.emplace_back(root, Normal(path));
  }
  void Value(std::u16string_view, const platform::RegValue&) override {}
  std::vector<std::pair<platform::RegRoot, std::u16string>> keys;
};

}  // namespace

std::vector<std::u16string> AllowedKeys(const RestoreSession& session, std::u16string_view fileName) {
  std::vector<std::u16string> keys;
  const int backedUp = session.BackupedVersion();
  // A version of 0 or less adds nothing. With no allowed keys, any file that names a key is
  // refused.
  if (backedUp > 0) AddKeysOf(keys, backedUp, session.BackupedProfile, fileName);
  if (session.Cur() > 0 && session.Cur() != backedUp)
    AddKeysOf(keys, session.Cur(), session.BackupedProfile, fileName);
  return keys;
}

std::u16string RegistryFileRefusal(std::u16string_view text, const std::vector<std::u16string>& allowed,
                                   std::u16string_view fileName, const platform::CodePage& codePage) {
  KeyList list;
  std::u16string unreadable;
  try {
    // A parse error does not stop the check: keys read before it are still tested, and an
    // out-of-scope key is reported ahead of the damage.
    foundation::ParseRegText(text, fileName, codePage, list);
  } catch (const foundation::ERegistryException& e) {
    unreadable = e.Message();
  }
  for (const auto& [root, path] : list.keys) {
    const std::u16string& keyPath = path;
    const bool within =
        root == platform::RegRoot::CurrentUser &&
        std::any_of(allowed.begin(), allowed.end(), [&](const auto& key) { return Below(keyPath, key); });
    if (!within) {
      return text::Format(
          u"Die Registrydatei %s wurde nicht eingespielt: sie enthält den Schlüssel %s, der "
          u"nicht zu diesem Element gehört.",
          {std::u16string(fileName), std::u16string(foundation::RootName(root)) + u"\\" + path});
    }
  }
  if (unreadable.empty()) return {};
  return text::Format(u"Die Registrydatei %s ist beschädigt und wurde nicht eingespielt: %s",
                      {std::u16string(fileName), unreadable});
}

}  // namespace zn::restore
