/*
 * Reads a registry file from the archive, checks its keys against its element's allowed keys,
 * adapts it to the Office version in use and imports it below HKEY_CURRENT_USER.
 * RestoreRegistryFile chains these steps in that order and sets the element's picture; profile
 * staging uses the reading, checking and importing steps on their own. The scope check sees the
 * text as stored in the backup, before any rewrite.
 */
#include "restore/RegistryFileRestore.h"

#include <algorithm>

#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/RegFileForm.h"
#include "foundation/regfile/TExRegistry.h"
#include "restore/RegistryFileScope.h"
#include "text/Case.h"
#include "text/Lines.h"
#include "text/Replace.h"

namespace zn::restore {

namespace {

constexpr std::u16string_view kOfficeKey = u"Software\\Microsoft\\Office\\";
constexpr std::u16string_view kImported = kRegistryFileImported;

}  // namespace

std::optional<std::u16string> RegistryFileText(RestoreContext& run, RestoreArchive& archive,
                                               std::u16string_view name, bool& failed) {
  // Reset first, so a missing entry (nullopt, failed false) can be told apart from an unreadable
  // one (nullopt, failed true).
  failed = false;
  const std::vector<size_t> found = archive.Find(name);
  if (found.empty()) return std::nullopt;
  try {
    // Only the first entry of that name is read.
    const std::string bytes = archive.Reader().ReadToMemory(found.front());
    return foundation::DecodeRegFileBytes(bytes, run.platform.codePage);
  } catch (const archive::ArchiveError& error) {
    run.ReportAndShow(NotRestoredText(name) + u"\r\n" + error.message());
    failed = true;
    return std::nullopt;
  }
}

std::u16string RewriteOfficeVersion(std::u16string_view text, std::u16string_view cur) {
  const size_t at = text.find(kOfficeKey);
  if (at == std::u16string_view::npos) return std::u16string(text);
  const size_t start = at + kOfficeKey.size();
  // The version ends at the next backslash, closing bracket or line break. For
  // ...\Office\14.0\Outlook with cur 16, backedUp is 14.0, and every
  // Software\Microsoft\Office\14.0 becomes Software\Microsoft\Office\16.0.
  const size_t end = text.find_first_of(u"\\]\r\n", start);
  const std::u16string_view backedUp =
      text.substr(start, end == std::u16string_view::npos ? end : end - start);
  const std::u16string current = std::u16string(cur) + u".0";
  // With no version after the key, or the current one already there, the text is returned
  // unchanged.
  if (backedUp.empty() || backedUp == current) return std::u16string(text);
  return zn::text::ReplaceAll(std::u16string(text), std::u16string(kOfficeKey) + std::u16string(backedUp),
                              std::u16string(kOfficeKey) + current);
}

std::u16string WithoutProfileSections(std::u16string_view text, std::u16string_view cur) {
  const std::u16string profiles =
      u"[HKEY_CURRENT_USER\\" + std::u16string(kOfficeKey) + std::u16string(cur) + u".0\\Outlook\\Profiles";
  std::u16string kept;
  bool skipping = false;
  for (std::u16string_view line : text::SplitLines(text)) {
    if (line.find(u"[HKEY_CURRENT_USER\\") != std::u16string_view::npos)
      skipping = line.find(profiles) != std::u16string_view::npos;
    if (!skipping) kept.append(line).append(u"\r\n");
  }
  return kept;
}

bool InScope(RestoreContext& run, std::u16string_view name, std::u16string_view originalText) {
  // AllowedKeys covers both the backed-up and the current version, so the unrewritten text can be
  // checked.
  const std::u16string refusal =
      RegistryFileRefusal(originalText, AllowedKeys(run.session, name), name, run.platform.codePage);
  if (refusal.empty()) return true;
  run.report.Add(refusal);
  return false;
}

bool ImportRegistryText(RestoreContext& run, std::u16string_view name, std::u16string_view text) {
  // A NUL inside the text would end a line early; REGEDIT4 files of older programs carry some.
  std::u16string clean(text);
  std::replace(clean.begin(), clean.end(), u'\0', u',');
  try {
    foundation::TExRegistry registry(run.platform);
    registry.SetRoot(platform::RegRoot::CurrentUser);
    registry.ImportRegText(name, clean);
  } catch (const foundation::ERegistryException& e) {
    run.report.Add(u"Fehler beim Wiederherstellen der Registryinformationen!");
    run.report.AddFull(e.Message());
    return false;
  }
  return true;
}

bool RestoreRegistryFile(RestoreContext& run, RestoreArchive& archive, std::u16string_view pictureKey,
                         std::u16string_view title, bool rewrite, std::u16string_view name) {
  return RestoreRegistryFile(run, archive, pictureKey, title, rewrite, name, {});
}

bool RestoreRegistryFile(RestoreContext& run, RestoreArchive& archive, std::u16string_view pictureKey,
                         std::u16string_view title, bool rewrite, std::u16string_view name,
                         const std::function<std::u16string(std::u16string)>& change) {
  // An element whose file the backup lacks counts as restored: picture 1 and true.
  if (archive.Find(name).empty()) {
    run.Picture(pictureKey, 1);
    return true;
  }
  run.report.Add({});
  run.report.Add(title);
  bool failed = false;
  const std::optional<std::u16string> original = RegistryFileText(run, archive, name, failed);
  if (!original || !InScope(run, name, *original)) {
    run.Picture(pictureKey, 0);
    return false;
  }
  std::u16string text = *original;
  // The rewrite is skipped while the Office version in use is unknown.
  if (rewrite && !run.session.cur.empty()) text = RewriteOfficeVersion(text, run.session.cur);
  // Runs after the version rewrite, so the profile sections are found under the version in use.
  if (text::EqualsNoCase(name, u"PREF_O1x1.OLS") && run.session.Cur() > 14)
    text = WithoutProfileSections(text, run.session.cur);
  // The caller's change sees the checked and rewritten text.
  if (change) text = change(std::move(text));
  ImportRegistryText(run, name, text);
  run.report.Add(kImported);
  run.Picture(pictureKey, 1);
  return true;
}

}  // namespace zn::restore
