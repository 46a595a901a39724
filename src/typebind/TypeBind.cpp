/*
 * Checks the arguments of the file-type tool and passes them to BindFileType. The banner is always
 * printed first. An empty first argument means the tool was started by hand, and a non-numeric
 * icon or action argument stops it before anything is written.
 */
#include "typebind/TypeBind.h"

#include "foundation/FileTypeRegistration.h"
#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::typebind {

namespace {

constexpr char16_t kBanner[] = u"TypeBind 3.1\r\nZentrova: Registrierung des Sicherungsdateityps\r\n";
constexpr char16_t kNotStandalone[] =
    u"\r\nFEHLER!\r\nDiese Software wird automatisch von der Hauptsoftware aufgerufen und kann nicht ohne diese "
    u"verwendet werden!\r\n";

// A missing argument reads as empty text, so a short argument list reaches the checks below
// instead of failing on the index.
std::u16string Arg(const std::vector<std::u16string>& args, size_t index) {
  return index < args.size() ? args[index] : std::u16string();
}

}  // namespace

int RunTypeBind(const std::vector<std::u16string>& args, platform::Console& console,
                foundation::RegistryHelpers& registry, platform::Shell& shell) {
  console.Out(kBanner);
  if (text::Trim(Arg(args, 0)).empty()) {
    console.Out(kNotStandalone);
    // Waits for Enter, so a console opened by hand stays readable before the tool exits with 2.
    console.ReadLine();
    return 2;
  }
  auto icon = text::ParseInt(Arg(args, 4));
  auto doRegister = text::ParseInt(Arg(args, 5));
  if (!icon || !doRegister) {
    console.Err(u"\r\nFEHLER!\r\nSymbolindex (5. Argument) und Aktion (6. Argument) müssen ganze Zahlen sein. "
                u"Es wurde nichts geändert.\r\n");
    return 2;
  }
  foundation::FileType type{Arg(args, 0), Arg(args, 1), Arg(args, 2), Arg(args, 3), *icon};
  // Any nonzero action number registers; only 0 removes the file type.
  foundation::BindFileType(registry, shell, type, *doRegister != 0);
  return 0;
}

}  // namespace zn::typebind
