/*
 * Carries out each write through the platform and turns every failure into a problem text instead
 * of stopping, so its callers need not check results.
 */
#include "demo/DemoWriter.h"

#include "text/Utf.h"

namespace zn::demo {

// Cuts after the last backslash: C:\a\b.txt gives C:\a\, and a path without a backslash gives an
// empty string.
std::u16string FolderOf(std::u16string_view path) {
  size_t slash = path.find_last_of(u'\\');
  return std::u16string(path.substr(0, slash == std::u16string_view::npos ? 0 : slash + 1));
}

void DemoWriter::Folder(std::u16string_view path) {
  if (platform_.files.MakeFolders(path) != 0) Problem(u"Ordner nicht angelegt: " + std::u16string(path));
}

void DemoWriter::File(std::u16string_view path, std::string_view bytes) {
  // The MakeFolders result is not checked here; only a failed WriteAll is reported.
  platform_.files.MakeFolders(FolderOf(path));
  if (platform_.files.WriteAll(path, bytes) != 0)
    Problem(u"Datei nicht geschrieben: " + std::u16string(path));
}

void DemoWriter::Text(std::u16string_view path, std::u16string_view text) {
  File(path, text::ToUtf8(text));
}

void DemoWriter::Copy(std::u16string_view from, std::u16string_view to) {
  platform_.files.MakeFolders(FolderOf(to));
  if (!platform_.files.CopyTo(from, to, true))
    Problem(u"Nicht kopiert: " + std::u16string(from) + u" -> " + std::u16string(to));
}

void DemoWriter::Value(platform::RegRoot root, std::u16string_view key, std::u16string_view name,
                       const platform::RegValue& value) {
  // A failed CreateKey and a failed WriteValue give the same problem text, naming both key and
  // value.
  auto opened = platform_.registry.CreateKey(root, key, platform::kKeyWrite);
  if (!opened || !opened->WriteValue(name, value))
    Problem(u"Registrierungswert nicht geschrieben: " + std::u16string(key) + u"\\" + std::u16string(name));
}

}  // namespace zn::demo
