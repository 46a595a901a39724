// zentrova-demo: writes a believable Outlook user's environment into this (Wine) user's registry
// and folders.
//
//   zentrova-demo files  [ROOT]                   the files to make beforehand, one per line:
//                                                 "datafile|sqlite <TAB> share % <TAB> path"
//   zentrova-demo create [ROOT] [--outlook EXE]   writes the environment; the archive password
//                                                 comes from ZENTROVA_DEMO_PASSWORD
//
// ROOT is the demo's folder (backups, task file), C:\Zentrova-Demo by default.
#include <cstdlib>
#include <string>
#include <vector>

#include "demo/DemoEnvironment.h"
#include "foundation/Paths.h"
#include "platform/win32/Win32Console.h"
#include "platform/win32/Win32Platform.h"
#include "text/Numbers.h"

namespace {

using zn::demo::DemoLayout;
using Args = std::vector<std::u16string>;

constexpr char16_t kUsage[] =
    u"Aufruf: zentrova-demo files [ORDNER]\r\n"
    u"        zentrova-demo create [ORDNER] [--outlook OUTLOOK.EXE]\r\n";

int ListFiles(const DemoLayout& layout, zn::platform::Console& console) {
  for (const auto& file : layout.PreparedFiles()) {
    bool data = file.kind == zn::demo::PreparedFile::Kind::DataFile;
    console.Out(std::u16string(data ? u"datafile\t" : u"sqlite\t") + zn::text::IntText(file.share) + u"\t" +
                file.path + u"\n");
  }
  return 0;
}

std::u16string PasswordFromEnvironment() {
  const wchar_t* value = _wgetenv(L"ZENTROVA_DEMO_PASSWORD");
  if (value == nullptr) return u"";
  return std::u16string(value, value + wcslen(value));
}

int Create(zn::platform::Platform& platform, const std::u16string& root, std::u16string outlookDouble,
           zn::platform::Console& console) {
  if (outlookDouble.empty()) {
    // Next to this program in the build folder: demo\ and tests\doubles\Office16\.
    std::u16string program = platform.system.ProgramPath();
    outlookDouble =
        program.substr(0, program.find_last_of(u'\\') + 1) + u"..\\tests\\doubles\\Office16\\OUTLOOK.EXE";
  }
  zn::demo::DemoOptions options{root, outlookDouble, PasswordFromEnvironment()};
  if (options.password.empty()) {
    console.Err(u"ZENTROVA_DEMO_PASSWORD ist nicht gesetzt: die Sicherung braucht ein Passwort.\r\n");
    return 2;
  }
  auto problems = zn::demo::WriteDemoEnvironment(platform, options);
  for (const auto& problem : problems) console.Err(problem + u"\r\n");
  DemoLayout layout = zn::demo::LayoutOf(platform, root);
  console.Out(u"Aufgabendatei: " + layout.TaskFile() + u"\r\n");
  console.Out(u"Sicherungsordner: " + layout.BackupFolder() + u"\r\n");
  return problems.empty() ? 0 : 1;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Args args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i], argv[i] + wcslen(argv[i]));
  zn::platform::Win32Console console;
  zn::platform::Platform& platform = zn::platform::Win32Platform();

  std::u16string command = args.empty() ? u"" : args[0];
  std::u16string root = u"C:\\Zentrova-Demo\\", outlookDouble;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == u"--outlook" && i + 1 < args.size()) {
      outlookDouble = args[++i];
    } else {
      root = zn::foundation::WithBackslash(args[i]);
    }
  }
  if (command == u"files") return ListFiles(zn::demo::LayoutOf(platform, root), console);
  if (command == u"create") return Create(platform, root, outlookDouble, console);
  console.Err(kUsage);
  return 2;
}
