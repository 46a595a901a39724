/*
 * Exports a registry key to a .reg file, or imports one. A key argument is a root name in short or
 * long form with a path below it. Export opens the key with read access only and writes REGEDIT4
 * or the Version 5.00 form. Import first checks that the file exists. An ERegistryException
 * becomes exit 1, and a malformed key is a usage error with exit 2.
 */
#include "cli/RegCommand.h"

#include <optional>

#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/RegRootNames.h"
#include "foundation/regfile/TExRegistry.h"
#include "text/Case.h"

namespace zn::cli {

namespace {

using foundation::ERegistryException;
using foundation::TExRegistry;
using platform::RegRoot;

struct KeyArgument {
  RegRoot root;
  std::u16string path;
};

// Upper-cases the name first, so matching ignores case: "hkcu" becomes "HKCU" and maps to
// CurrentUser. Names not in the short table are left to RootFromName.
std::optional<RegRoot> ParseRoot(std::u16string_view name) {
  struct Short {
    std::u16string_view name;
    RegRoot root;
  };
  static constexpr Short kShortNames[] = {{u"HKCR", RegRoot::ClassesRoot},
                                          {u"HKCU", RegRoot::CurrentUser},
                                          {u"HKLM", RegRoot::LocalMachine},
                                          {u"HKU", RegRoot::Users},
                                          {u"HKCC", RegRoot::CurrentConfig}};
  std::u16string upper = text::Upper(name);
  for (const auto& entry : kShortNames) {
    if (entry.name == upper) return entry.root;
  }
  return foundation::RootFromName(upper);
}

// "HKEY_CURRENT_USER\Software\X" or "HKCU\Software\X"; a whole root is not accepted.
std::optional<KeyArgument> ParseKey(std::u16string_view key) {
  // A key with no backslash names only a root and is rejected.
  size_t slash = key.find(u'\\');
  if (slash == std::u16string_view::npos) return std::nullopt;
  auto root = ParseRoot(key.substr(0, slash));
  std::u16string_view path = key.substr(slash + 1);
  while (!path.empty() && path.back() == u'\\') path.remove_suffix(1);
  if (!root || path.empty()) return std::nullopt;
  return KeyArgument{*root, std::u16string(path)};
}

int Export(const std::u16string& key, const std::u16string& file, TExRegistry::ExportForm form,
           CliContext& context) {
  auto parsed = ParseKey(key);
  if (!parsed) {
    context.console.Err(
        u"Ungültiger Schlüssel: " + key +
        u"\r\nErwartet wird ein Stammschlüssel (HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, ... oder "
        u"HKCU, HKLM, HKCR, HKU, HKCC) mit einem Pfad darunter.\r\n");
    return kExitUsage;
  }
  TExRegistry reg(context.platform);
  // Access, export form and root are set first, and then the path is opened under that root.
  reg.SetAccess(platform::kKeyRead);
  reg.SetExportForm(form);
  reg.SetRoot(parsed->root);
  if (!reg.OpenKey(parsed->path, false)) {
    context.console.Err(u"Der Schlüssel " + key + u" wurde nicht gefunden.\r\n");
    return kExitFailed;
  }
  try {
    reg.ExportKey(file);
  } catch (const ERegistryException& e) {
    context.console.Err(u"Der Export ist fehlgeschlagen: " + e.Message() + u"\r\n");
    return kExitFailed;
  }
  context.console.Out(u"Der Schlüssel " + key + u" wurde nach " + file + u" exportiert.\r\n");
  return kExitOk;
}

int Import(const std::u16string& file, CliContext& context) {
  if (!context.platform.files.FileExists(file)) {
    context.console.Err(u"Die Datei " + file + u" wurde nicht gefunden.\r\n");
    return kExitFailed;
  }
  try {
    TExRegistry(context.platform).ImportRegFile(file);
  } catch (const ERegistryException& e) {
    context.console.Err(u"Der Import ist fehlgeschlagen: " + e.Message() + u"\r\n");
    return kExitFailed;
  }
  context.console.Out(u"Die Datei " + file + u" wurde importiert.\r\n");
  return kExitOk;
}

}  // namespace

int RunRegCommand(const Args& args, CliContext& context) {
  // The argument count decides the form: three for a plain export, four when --unicode comes
  // second, two for import. Any other shape prints the usage and exits with 2.
  if (args.size() == 3 && args[0] == u"export")
    return Export(args[1], args[2], TExRegistry::ExportForm::Regedit4, context);
  if (args.size() == 4 && args[0] == u"export" && args[1] == u"--unicode")
    return Export(args[2], args[3], TExRegistry::ExportForm::Version5, context);
  if (args.size() == 2 && args[0] == u"import") return Import(args[1], context);
  context.console.Err(u"Aufruf:\r\n" + std::u16string(kRegUsage));
  return kExitUsage;
}

}  // namespace zn::cli
