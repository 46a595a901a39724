#include "backup/SettingsElementSaver.h"

#include <algorithm>

#include "archive/ArchiveError.h"
#include "archive/EntryName.h"
#include "backup/AccountPasswordFile.h"
#include "backup/JunkMailList.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/RegistryHelpers.h"
#include "foundation/regfile/TExRegistry.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"
#include "text/Utf.h"

namespace zn::backup {
namespace {

constexpr std::u16string_view kNoNotebooks =
    u"Es wurden keine OneNote Notizbücher gefunden bzw. muss OneNote zumindest noch einmal gestartet werden, "
    u"um "
    u"es zu initialisieren!";
constexpr std::u16string_view kOnlineNotebook =
    u"OneNote Notizbuch %s befindet sich online und wurde daher nicht gesichert.";
constexpr std::u16string_view kPasswordsNeedEncryption =
    u"Die Passwörter der E-Mail-Konten werden nur in einer mit Passwort verschlüsselten Sicherung "
    u"gespeichert "
    u"und wurden daher nicht gesichert.";

std::u16string KeyPath(std::u16string_view path) {
  return std::u16string(!path.empty() && path.front() == u'\\' ? path.substr(1) : path);
}

// A key that exists but cannot be read shows in its parent's list of subkeys.
bool KeyListed(platform::Registry& registry, const std::u16string& path) {
  const size_t slash = path.rfind(u'\\');
  if (slash == std::u16string::npos) return false;
  auto parent = registry.OpenKey(platform::RegRoot::CurrentUser, path.substr(0, slash), platform::kKeyRead);
  if (!parent) return false;
  for (const auto& name : parent->SubKeyNames())
    if (text::EqualsNoCase(name, path.substr(slash + 1))) return true;
  return false;
}

}  // namespace

ElementOutcome SettingsElementSaver::Save(const SettingsElement& element) {
  report_.Separator();
  report_.Add(element.title);
  bool saved = false, failed = false, missingFile = false, folderMissing = false;
  elementFolders_.clear();
  for (const auto& source : element.sources) {
    const Result result = SaveSource(element, source);
    if (source.required && result != Result::Saved) {
      names_.SetZipFolder({});
      return {0, state_.AllZipStop || result == Result::Failed ? 0 : -1};
    }
    saved |= result == Result::Saved;
    failed |= result == Result::Failed;
    missingFile |= result == Result::Missing;
    folderMissing |= result == Result::FolderMissing;
    if (state_.AllZipStop) break;
  }
  names_.SetZipFolder({});
  if (failed || state_.AllZipStop) return {0, 0};
  if (saved) return {1, 1};
  if (folderMissing) return {0, -1};
  return {missingFile ? 0 : 1, 1};
}

void SettingsElementSaver::SaveProfileImage(const ElementSource& source) {
  if (!platform_.registry.OpenKey(platform::RegRoot::CurrentUser, KeyPath(source.path), platform::kKeyRead))
    return;
  SaveKey(SettingsElement{}, source);
}

bool SettingsElementSaver::Saved(std::u16string_view entry) const {
  return std::find(olsFiles_.begin(), olsFiles_.end(), text::Upper(archive::BareName(entry))) !=
         olsFiles_.end();
}

SettingsElementSaver::Result SettingsElementSaver::SaveSource(const SettingsElement& element,
                                                              const ElementSource& source) {
  switch (source.kind) {
    case SourceKind::RegistryKey:
      return SaveKey(element, source);
    case SourceKind::RegistryNamedFile:
      return SaveNamedFile(element, source);
    case SourceKind::File:
      return SaveFile(element, FolderOf(source) + source.path, source.entry);
    case SourceKind::FileSet:
      return SaveFileSet(element, source, FolderOf(source) + source.path);
    case SourceKind::RegistryFolder:
      return SaveRegistryFolder(element, source);
    case SourceKind::Notebooks:
      return SaveNotebooks(source);
    case SourceKind::JunkLists:
      return SaveJunkLists(element, source);
    case SourceKind::AccountPasswords:
      return SaveAccountPasswords(source);
  }
  return Result::NothingToSave;
}

std::u16string SettingsElementSaver::FolderOf(const ElementSource& source) {
  return foundation::WithBackslash(platform_.folders.Path(source.folder));
}

SettingsElementSaver::Result SettingsElementSaver::SaveKey(const SettingsElement& element,
                                                           const ElementSource& source) {
  const std::u16string path = KeyPath(source.path);
  if (!platform_.registry.OpenKey(platform::RegRoot::CurrentUser, path, platform::kKeyRead)) {
    if (KeyListed(platform_.registry, path) && element.notFound == kKeyMissing) {
      report_.Add(text::Format(u"Fehler: Registrypfad %s kann nicht zum Lesen geöffnet werden!", {path}));
      return Result::Failed;
    }
    report_.Add(element.notFound.empty() ? std::u16string(kKeyMissing) : element.notFound);
    return Result::NothingToSave;
  }
  const std::u16string fileName(archive::BareName(source.entry));
  // Two elements may need the same subtree (the profile's image); it is stored once.
  if (Saved(fileName)) return Result::Saved;
  try {
    foundation::TExRegistry registry(platform_);
    registry.SetRoot(platform::RegRoot::CurrentUser);
    registry.SetAccess(platform::kKeyRead);
    // Names the code page lacks (recent files, search catalogues) must not cost the element.
    registry.SetExportForm(foundation::TExRegistry::ExportForm::Regedit4OrVersion5);
    std::string text;
    if (registry.OpenKey(path, false)) registry.ExportKey(text);
    prefs_.AddFromMemory(source.entry, text);
  } catch (const std::exception&) {
    if (state_.AllZipStop) return Result::Failed;
    report_.Add(u"SaveRegistryInformation - ZipFromStream Exception: " +
                text::Format(u"Datei(en) %s konnte(n) nicht gesichert werden!", {fileName}));
    foundation::ShowMessageBox(
        platform_.prompter,
        text::Format(u"%s: Registryinformationen konnten nicht exportiert werden!", {fileName}), {},
        foundation::kMsgError, foundation::kBtnOk);
    state_.IsBackupOkay = false;
    return Result::Failed;
  }
  olsFiles_.push_back(text::Upper(fileName));
  return Result::Saved;
}

SettingsElementSaver::Result SettingsElementSaver::SaveNamedFile(const SettingsElement& element,
                                                                 const ElementSource& source) {
  auto key =
      platform_.registry.OpenKey(platform::RegRoot::CurrentUser, KeyPath(source.path), platform::kKeyRead);
  if (!key) return Result::NothingToSave;
  auto value = key->ReadValue(source.valueName);
  if (!value) return Result::NothingToSave;
  const std::u16string file = platform::RegValueText(*value);
  if (file.empty()) return Result::NothingToSave;
  return SaveFile(element, file, source.entry);
}

SettingsElementSaver::Result SettingsElementSaver::SaveFile(const SettingsElement& element,
                                                            const std::u16string& path,
                                                            const std::u16string& prefix) {
  if (!platform_.files.FileExists(path)) {
    report_.Add(element.notFound + u" " + path);
    return Result::Missing;
  }
  names_.SetZipFolder(prefix);
  events_.SetQuiet(false);
  try {
    const std::u16string stored = names_.Apply(archive::BareName(path));
    return prefs_.AddFile(names_.ThroughShadow(path), stored) ? Result::Saved : Result::Failed;
  } catch (const archive::ArchiveError&) {
    return Result::Failed;
  }
}

SettingsElementSaver::Result SettingsElementSaver::SaveFileSet(const SettingsElement& element,
                                                               const ElementSource& source,
                                                               const std::u16string& folder) {
  archive::FileSelection selection;
  selection.baseFolder = names_.ThroughShadow(folder);
  selection.masks = foundation::SplitText(source.mask, u";");
  selection.recursive = source.recursive;
  selection.storeMode = source.recursive ? archive::StoreMode::Relative : archive::StoreMode::NameOnly;
  if (!platform_.files.FolderExists(folder) || platform_.files.List(folder, u"*").empty()) {
    report_.Add(source.missing.empty() ? element.notFound : source.missing + u" " + folder);
    return Result::FolderMissing;
  }
  if (archive::SelectFiles(platform_.files, selection).empty()) {
    report_.Add(u"Es wurden keine entsprechenden Dateien gefunden.");
    return Result::NothingToSave;
  }
  return AddSelection(selection, source.entry);
}

SettingsElementSaver::Result SettingsElementSaver::AddSelection(archive::FileSelection& selection,
                                                                const std::u16string& prefix) {
  names_.SetZipFolder(prefix);
  names_.ResetCount();
  selection.storeNameHook = names_.Hook();
  events_.SetQuiet(false);
  try {
    const archive::AddResult added = prefs_.AddFiles(selection);
    report_.Add(text::Format(u"%s Elemente gesichert.", {text::IntText(static_cast<int64_t>(added.stored))}));
    return added.stored > 0 ? Result::Saved : Result::Failed;
  } catch (const archive::ArchiveError&) {
    return Result::Failed;
  }
}

SettingsElementSaver::Result SettingsElementSaver::SaveRegistryFolder(const SettingsElement& element,
                                                                      const ElementSource& source) {
  foundation::RegistryHelpers reg(platform_.registry, platform_.system);
  std::u16string folder =
      reg.ReadString(foundation::kRootCurrentUser, KeyPath(source.path), source.valueName);
  folder = folder.empty() ? FolderOf(source) + source.fallback
                          : foundation::ExpandPath(platform_.system, folder, true);
  // OneNote keeps its cache and its backups in the same folder unless told otherwise.
  for (const auto& saved : elementFolders_)
    if (text::EqualsNoCase(saved, folder)) return Result::NothingToSave;
  elementFolders_.push_back(folder);
  return SaveFileSet(element, source, folder);
}

SettingsElementSaver::Result SettingsElementSaver::SaveNotebooks(const ElementSource& source) {
  auto key =
      platform_.registry.OpenKey(platform::RegRoot::CurrentUser, KeyPath(source.path), platform::kKeyRead);
  const auto values = key ? key->Values() : std::vector<platform::NamedRegValue>{};
  if (values.empty()) {
    report_.Add(kNoNotebooks);
    return Result::NothingToSave;
  }
  bool saved = false, failed = false;
  for (const auto& [name, value] : values) {
    const std::u16string path = foundation::ExpandPath(platform_.system, platform::RegValueText(value), true);
    if (path.empty()) continue;
    if (text::StartsWithNoCase(path, u"HTTP://") || text::StartsWithNoCase(path, u"HTTPS://")) {
      report_.Add(text::Format(kOnlineNotebook, {foundation::WithoutBackslash(path)}));
      continue;
    }
    const Result result = SaveNotebook(path, source.entry);
    saved |= result == Result::Saved;
    failed |= result == Result::Failed;
    if (state_.AllZipStop) break;
  }
  return failed ? Result::Failed : saved ? Result::Saved : Result::NothingToSave;
}

// A notebook below Documents keeps its path relative to Documents, where the restore puts it back;
// any other keeps its own folder name.
SettingsElementSaver::Result SettingsElementSaver::SaveNotebook(const std::u16string& path,
                                                                const std::u16string& prefix) {
  if (!platform_.files.FolderExists(path)) {
    report_.Add(u"OneNote Notizbuch nicht gefunden: " + path);
    return Result::Missing;
  }
  const std::u16string documents =
      foundation::WithBackslash(platform_.folders.Path(platform::ShellFolder::Documents));
  const std::u16string folder = foundation::WithoutBackslash(path);
  const std::u16string relative = text::StartsWithNoCase(path, documents)
                                      ? path.substr(documents.size())
                                      : std::u16string(archive::BareName(folder)) + u"\\";
  report_.Add(u"Ordner: " + path);
  archive::FileSelection selection;
  selection.baseFolder = names_.ThroughShadow(path);
  selection.masks = {u"*.*"};
  selection.recursive = true;
  selection.storeMode = archive::StoreMode::Relative;
  return AddSelection(selection, prefix + relative);
}

SettingsElementSaver::Result SettingsElementSaver::SaveJunkLists(const SettingsElement& element,
                                                                 const ElementSource& source) {
  const std::u16string text = JunkMailListText(platform_.registry, KeyPath(source.path), source.accountsKey);
  if (text.empty()) {
    report_.Add(element.notFound);
    return Result::NothingToSave;
  }
  return SaveFromMemory(source.entry, platform_.codePage.Encode(text));
}

// The passwords are readable in this list, so it only goes into an archive that is encrypted, and
// it waits in memory until that archive is written.
SettingsElementSaver::Result SettingsElementSaver::SaveAccountPasswords(const ElementSource& source) {
  if (state_.password.empty()) {
    report_.Add(kPasswordsNeedEncryption);
    return Result::NothingToSave;
  }
  std::u16string list = AccountPasswordText(platform_, source.path);
  if (list.empty()) {
    report_.Add(u"Es wurden keine gespeicherten Passwörter der E-Mail-Konten gefunden.");
    return Result::NothingToSave;
  }
  accountPasswords_ = text::Utf16FileBytes(list);
  // No copy of the passwords stays in memory longer than needed.
  std::fill(list.begin(), list.end(), u'\0');
  return Result::Saved;
}

SettingsElementSaver::Result SettingsElementSaver::SaveFromMemory(const std::u16string& entry,
                                                                  std::string_view bytes) {
  const std::u16string fileName(archive::BareName(entry));
  try {
    prefs_.AddFromMemory(entry, bytes);
  } catch (const std::exception&) {
    if (state_.AllZipStop) return Result::Failed;
    report_.Add(text::Format(u"Datei(en) %s konnte(n) nicht gesichert werden!", {fileName}));
    state_.IsBackupOkay = false;
    return Result::Failed;
  }
  olsFiles_.push_back(text::Upper(fileName));
  return Result::Saved;
}

}  // namespace zn::backup
