#include "backup/SettingsElementSaver.h"

#include "archive/ArchiveError.h"
#include "foundation/MessageBox.h"
#include "foundation/Paths.h"
#include "foundation/regfile/TExRegistry.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::backup {
namespace {

constexpr std::u16string_view kKeyMissing = u"Registryzweig ist nicht vorhanden...";

std::u16string_view FileNameOf(std::u16string_view path) {
  const size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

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
  for (const auto& source : element.sources) {
    Result result = Result::NothingToSave;
    switch (source.kind) {
      case SourceKind::RegistryKey:
        result = SaveKey(element, source);
        break;
      case SourceKind::RegistryNamedFile:
        result = SaveNamedFile(element, source);
        break;
      case SourceKind::File:
        result = SaveFile(element, FolderOf(source) + source.path, source.entry);
        break;
      case SourceKind::FileSet:
        result = SaveFileSet(element, source);
        break;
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
  const std::u16string fileName(FileNameOf(source.entry));
  try {
    foundation::TExRegistry registry(platform_);
    registry.SetRoot(platform::RegRoot::CurrentUser);
    registry.SetAccess(platform::kKeyRead);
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
    const std::u16string stored = names_.Apply(FileNameOf(path));
    return prefs_.AddFile(names_.ThroughShadow(path), stored) ? Result::Saved : Result::Failed;
  } catch (const archive::ArchiveError&) {
    return Result::Failed;
  }
}

SettingsElementSaver::Result SettingsElementSaver::SaveFileSet(const SettingsElement& element,
                                                               const ElementSource& source) {
  const std::u16string folder = FolderOf(source) + source.path;
  archive::FileSelection selection;
  selection.baseFolder = names_.ThroughShadow(folder);
  selection.masks = {source.mask};
  selection.recursive = source.recursive;
  selection.storeMode = source.recursive ? archive::StoreMode::Relative : archive::StoreMode::NameOnly;
  if (!platform_.files.FolderExists(folder) || platform_.files.List(folder, u"*").empty()) {
    report_.Add(element.notFound);
    return Result::FolderMissing;
  }
  if (archive::SelectFiles(platform_.files, selection).empty()) {
    report_.Add(u"Es wurden keine entsprechenden Dateien gefunden.");
    return Result::NothingToSave;
  }
  names_.SetZipFolder(source.entry);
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

}  // namespace zn::backup
