#pragma once
// After the viewer closes, the main window offers once to register the backup file type, so that
// a double click on a ".zentrova" file opens the viewer. Before Windows Vista the program writes
// the keys itself; from Vista on it starts typebind.exe, which asks for administrator rights.

#include <string>

#include "foundation/SettingsStore.h"
#include "platform/Platform.h"
#include "platform/ShellLauncher.h"

namespace zn::app {

inline constexpr char16_t kAgainFileTypeKey[] = u"again_znthandle";
inline constexpr char16_t kBackupProgId[] = u"Zentrova";
inline constexpr char16_t kBackupTypeDescription[] = u"Zentrova Sicherungsdatei";
inline constexpr char16_t kTypeBindProgram[] = u"typebind.exe";

enum class FileTypeOfferOutcome {
  NotOffered,   // registered already, or the user declined before
  Declined,     // the answer No, remembered
  Registered,   // written by the program itself
  ToolStarted,  // typebind.exe was started
  ToolMissing,  // typebind.exe is not in the program folder; the offer comes again
};

struct FileTypeOfferPorts {
  platform::Platform& platform;
  foundation::SettingsStore& settings;
  platform::ShellLauncher& launcher;
};

// programPath: the main program's full path; windowsCode: WindowsVersionCode of the running system.
FileTypeOfferOutcome OfferFileTypeRegistration(const FileTypeOfferPorts& ports,
                                               const std::u16string& programPath, int windowsCode);

// Registers (or removes) the backup file type: before Vista in the program itself, from Vista on
// through typebind.exe after the notice of the administrator prompt. Registered, ToolStarted or
// ToolMissing. noticeCaption: the notice's caption, empty for the default one.
FileTypeOfferOutcome ChangeFileTypeRegistration(const FileTypeOfferPorts& ports,
                                                const std::u16string& programPath, int windowsCode,
                                                bool doRegister, const std::u16string& noticeCaption);

// The six quoted arguments of typebind for registering (or removing) the backup file type.
std::u16string TypeBindArguments(const std::u16string& programPath, bool doRegister = true);

// Whether ".zentrova" names a file type under HKEY_CLASSES_ROOT.
bool FileTypeRegistered(foundation::RegistryHelpers& registry);

}  // namespace zn::app
