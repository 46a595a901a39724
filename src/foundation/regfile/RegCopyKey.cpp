/*
 * Copies or moves a subkey between two registry keys of one root and returns a RegCopyResult. The
 * checks run in the enum's order, so the first failing step sets the code.
 */
#include "foundation/regfile/RegCopyKey.h"

#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/TExRegistry.h"

namespace zn::foundation {

namespace {

std::optional<platform::RegRoot> RootOf(int code) {
  switch (code) {
    case 1: return platform::RegRoot::CurrentUser;
    case 2: return platform::RegRoot::LocalMachine;
    case 3: return platform::RegRoot::ClassesRoot;
    default: return std::nullopt;
  }
}

}  // namespace

int RegCopyKey(platform::Registry& registry, const platform::CodePage& codePage, int root,
               std::u16string_view sourcePath, std::u16string_view destinationPath, bool deleteSource,
               std::u16string_view keyName) {
  auto r = RootOf(root);
  std::u16string source(sourcePath);
  // The trailing backslash is used only to probe sourcePath\keyName; the TExRegistry below opens
  // sourcePath as given.
  if (!source.empty() && source.back() != u'\\') source += u'\\';
  if (!r || !registry.OpenKey(*r, source + std::u16string(keyName), platform::kKeyRead)) return kRegCopySourceMissing;
  TExRegistry from(registry, codePage, nullptr);
  from.SetRoot(*r);
  // Moving needs more than read access, so read-only access is set only for a plain copy.
  if (!deleteSource) from.SetAccess(platform::kKeyRead);
  if (!from.OpenKey(sourcePath, false)) return kRegCopySourceNotOpened;
  // Only existence is checked with read access; the second TExRegistry then opens the destination
  // with its default access.
  if (!registry.OpenKey(*r, destinationPath, platform::kKeyRead)) return kRegCopyDestinationMissing;
  TExRegistry to(registry, codePage, nullptr);
  to.SetRoot(*r);
  if (!to.OpenKey(destinationPath, false)) return kRegCopyDestinationNotOpened;
  try {
    to.CopyKeyFromReg(keyName, from, deleteSource);
  } catch (const ERegistryException&) {
    // Keys copied before the failure stay in place.
    return kRegCopyFailed;
  }
  return kRegCopyDone;
}

}  // namespace zn::foundation
