/*
 * Turns the junk-mail lines into text files, one per account and list, and writes them into a
 * folder the user picks. ListFiles decodes each line's hex into addresses and gathers them by file
 * name. ExportJunkLists asks for the folder only when there is something to write, and encodes
 * each file in the ANSI code page.
 */
#include "restore/JunkListExport.h"

#include <map>
#include <string>

#include "foundation/HexText.h"
#include "foundation/IniFileBytes.h"
#include "foundation/Paths.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Trim.h"

namespace zn::restore {

namespace {

struct ListFile {
  std::u16string_view valueName;
  std::u16string_view fileName;
};
// Lines whose value name is none of these three give no file.
constexpr ListFile kListFiles[] = {{u"001f041a", u"Blockierte Absender.txt"},
                                   {u"001f0418", u"Sichere Absender.txt"},
                                   {u"001f0419", u"Sichere Empfänger.txt"}};

// The addresses of one line, one a line; empty when it holds none or no text.
std::u16string Addresses(const JunkLine& line) {
  std::u16string list;
  try {
    list = foundation::HexDecodeUnicode(line.hex);
  } catch (const foundation::HexConversionError&) {
    return {};
  }
  std::u16string addresses;
  for (const auto& address : foundation::SplitText(list, u";")) {
    const std::u16string trimmed = text::Trim(address);
    if (!trimmed.empty()) addresses += trimmed + u"\r\n";
  }
  return addresses;
}

// File name -> content, in the order of the names (upper case, as Windows compares them).
using Files = std::map<std::u16string, std::pair<std::u16string, std::u16string>>;

Files ListFiles(const std::vector<JunkLine>& lines) {
  Files files;
  for (const auto& line : lines) {
    for (const auto& list : kListFiles) {
      if (!text::EqualsNoCase(line.valueName, list.valueName)) continue;
      const std::u16string addresses = Addresses(line);
      if (addresses.empty()) break;
      const std::u16string name = foundation::SafeFileName(text::Trim(JunkAccountText(line.account)) +
                                                           u" - " + std::u16string(list.fileName));
      // Names are keyed in upper case, so names differing only in case share one file: the
      // addresses are appended and the last spelling names it.
      auto& file = files[text::Upper(name)];
      file.first = name;
      file.second += addresses;
    }
  }
  return files;
}

}  // namespace

bool ExportJunkLists(RestoreContext& run, const std::vector<JunkLine>& lines) {
  const Files files = ListFiles(lines);
  if (files.empty()) {
    run.report.Add(
        u"Die gesicherten Junk-E-Mail-Listen enthalten keine Adressen; es wurde nichts exportiert.");
    return false;
  }
  std::u16string folder = run.folders.ChooseFolder(
      u"Wählen Sie den Ordner, in dem die Dateien mit den Junk-E-Mail-Listen abgelegt werden sollen.",
      run.session.PersonalPath);
  // An empty folder means the choice was cancelled.
  if (folder.empty()) return false;
  folder = foundation::WithBackslash(folder);
  bool written = false;
  for (const auto& [key, file] : files) {
    const std::u16string path = folder + file.first;
    const std::string bytes =
        foundation::EncodeIniFile(file.second, foundation::IniEncoding::Ansi, run.platform.codePage);
    // Zero from WriteAll counts as written; a failed file is reported and the other files still go
    // on.
    if (run.platform.files.WriteAll(path, bytes) == 0) {
      written = true;
    } else {
      run.report.Add(text::Format(u"Die Datei %s kann nicht geschrieben werden!", {path}));
    }
  }
  // One written file is enough for true.
  if (written) {
    run.report.Add(text::Format(
        u"Die Junk-Einstellungen wurden nach %s exportiert und können in Outlook importiert werden.",
        {folder}));
  }
  return written;
}

}  // namespace zn::restore
