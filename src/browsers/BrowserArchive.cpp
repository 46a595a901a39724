/*
 * Wraps the archive engine for the browser steps. Storing adds a selection with every name
 * prefixed and collects the names through the hook; extracting does the reverse by stripping the
 * prefix from each entry's relative path.
 */
#include "browsers/BrowserArchive.h"

#include <vector>

#include "archive/ArchiveError.h"
#include "browsers/Messages.h"
#include "text/Case.h"

namespace zn::browsers {

size_t StoreSelection(const StoreTarget& target, archive::FileSelection selection) {
  std::vector<std::u16string> stored;
  const std::u16string prefix(target.entryPrefix);
  selection.storeNameHook = [&](std::u16string_view, std::u16string& name) {
    name = prefix + name;
    stored.push_back(name);
    return true;
  };
  size_t count = target.archive.AddFiles(selection).stored;
  // Names are reported only after AddFiles returns, so an exception from the engine leaves the
  // report without them.
  if (target.fullReport && target.report) {
    for (const auto& name : stored) target.report(messages::kStoredFile + name);
  }
  return count;
}

BrowserResult StoreProfileFiles(const StoreTarget& target, archive::FileSelection selection) {
  try {
    return StoreSelection(target, std::move(selection)) > 0 ? kBrowserDone : kBrowserFailed;
  } catch (const archive::ArchiveError&) {
    return kBrowserFailed;
  }
}

archive::OperationResult ExtractBelowPrefix(archive::ZipReader& archive, std::u16string_view entryPrefix,
                                            std::u16string_view baseFolder, bool createFolders) {
  const std::u16string prefix(entryPrefix);
  archive::ExtractOptions options;
  options.baseFolder = std::u16string(baseFolder);
  options.masks = {prefix + u"*.*"};
  options.recursive = true;
  options.createFolders = createFolders;
  options.nameHook = [&](const archive::EntryInfo&, archive::ExtractTarget& target) {
    if (text::StartsWithNoCase(target.relative, prefix)) target.relative.erase(0, prefix.size());
    // An entry whose path is exactly the prefix is left empty by the erase and is skipped by
    // returning false.
    return !target.relative.empty();
  };
  return archive.Extract(options);
}

}  // namespace zn::browsers
