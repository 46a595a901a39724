/*
 * Maps registry roots to their text names and back by a linear search of one table, so both
 * directions agree.
 */
#include "foundation/regfile/RegRootNames.h"

namespace zn::foundation {

namespace {

using platform::RegRoot;

struct RootEntry {
  std::u16string_view name;
  RegRoot root;
};

// In the order of the root handles 0x80000000 to 0x80000006.
constexpr RootEntry kRoots[] = {
    {u"HKEY_CLASSES_ROOT", RegRoot::ClassesRoot},
    {u"HKEY_CURRENT_USER", RegRoot::CurrentUser},
    {u"HKEY_LOCAL_MACHINE", RegRoot::LocalMachine},
    {u"HKEY_USERS", RegRoot::Users},
    {u"HKEY_PERFORMANCE_DATA", RegRoot::PerformanceData},
    {u"HKEY_CURRENT_CONFIG", RegRoot::CurrentConfig},
    {u"HKEY_DYN_DATA", RegRoot::DynData},
};

}  // namespace

std::u16string_view RootName(RegRoot root) {
  for (const auto& entry : kRoots) {
    if (entry.root == root) return entry.name;
  }
  // A root missing from the table gives an empty name.
  return {};
}

std::optional<RegRoot> RootFromName(std::u16string_view name) {
  for (const auto& entry : kRoots) {
    if (entry.name == name) return entry.root;
  }
  return std::nullopt;
}

}  // namespace zn::foundation
