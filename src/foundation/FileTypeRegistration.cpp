/*
 * Writes or deletes the HKEY_CLASSES_ROOT keys that link a file extension to a ProgID with its
 * description, icon and open command, and then tells the shell that associations changed. Both
 * public functions share Register and Unregister. They differ only in whether the icon path is
 * quoted and whether the ProgID is listed under OpenWithProgids.
 */
#include "foundation/FileTypeRegistration.h"

#include "text/Numbers.h"

namespace zn::foundation {

namespace {

std::u16string Quoted(std::u16string_view text) {
  std::u16string quoted(1, u'"');
  quoted.append(text).push_back(u'"');
  return quoted;
}

// The open command always quotes the program path: unquoted, a path with blanks would let
// Windows try "C:\Program" first.
void Register(RegistryHelpers& registry, const FileType& type, const std::u16string& iconValue, bool openWithProgIds) {
  std::u16string extensionKey = u"." + type.extension;
  registry.WriteString(kRootClassesRoot, extensionKey, u"", type.progId);
  // The ProgID is used as a value name with empty data.
  if (openWithProgIds) registry.WriteString(kRootClassesRoot, extensionKey + u"\\OpenWithProgids", type.progId, u"");
  registry.WriteString(kRootClassesRoot, type.progId, u"", type.description);
  registry.WriteString(kRootClassesRoot, type.progId + u"\\DefaultIcon", u"", iconValue);
  registry.WriteString(kRootClassesRoot, type.progId + u"\\shell\\open\\command", u"",
                       Quoted(type.programPath) + u" " + Quoted(u"%1"));
}

void Unregister(RegistryHelpers& registry, const FileType& type) {
  // The whole extension key tree is deleted, including any OpenWithProgids entries under it.
  registry.DeleteKeyTree(kRootClassesRoot, u"." + type.extension);
  registry.DeleteKeyTree(kRootClassesRoot, type.progId);
}

}  // namespace

void RegisterFileType(RegistryHelpers& registry, platform::Shell& shell, const FileType& type, bool doRegister) {
  if (doRegister) {
    // The icon value has no quotes here, for example C:\z.exe,3; BindFileType writes "C:\z.exe",3.
    Register(registry, type, type.programPath + u"," + text::IntText(type.iconIndex), false);
  } else {
    Unregister(registry, type);
  }
  // The shell is notified after unregistering as well as after registering.
  shell.NotifyAssociationsChanged();
}

void BindFileType(RegistryHelpers& registry, platform::Shell& shell, const FileType& type, bool doRegister) {
  if (doRegister) {
    Register(registry, type, Quoted(type.programPath) + u"," + text::IntText(type.iconIndex), true);
  } else {
    Unregister(registry, type);
  }
  shell.NotifyAssociationsChanged();
}

}  // namespace zn::foundation
