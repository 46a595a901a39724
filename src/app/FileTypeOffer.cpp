/*
 * Registers or removes the backup file type, either by writing the keys through the registry
 * helpers or by launching a helper program from the program's folder with the arguments built
 * here. OfferFileTypeRegistration is the entry point: it checks whether a registration or an
 * earlier No already exists, asks once, stores a No in the settings and otherwise hands over to
 * ChangeFileTypeRegistration.
 */
#include "app/FileTypeOffer.h"

#include "automation/SchedulerEntry.h"
#include "foundation/FileTypeRegistration.h"
#include "foundation/MessageBox.h"
#include "platform/Processes.h"
#include "text/Format.h"

namespace zn::app {
namespace {

constexpr char16_t kOffer[] =
    u"Den Inhalt eines Backups können Sie sich zukünftig mit einem Doppelklick anzeigen lassen.\rDazu muss "
    u"im "
    u"Windows-System die entsprechende Dateiendung registriert werden.\r\rMöchten Sie die Dateiendung im "
    u"System "
    u"registrieren?";
constexpr char16_t kElevationNotice[] =
    u"Damit die Dateiendung im System hinterlegt werden kann, wird jetzt ein externes Programm mit "
    u"Adminrechten "
    u"gestartet, um den entsprechenden Eintrag in der Registry vorzunehmen!\r\rLassen Sie bitte den Start "
    u"von "
    u"\"%s\" zu!";
constexpr char16_t kExtension[] = u"zentrova";
constexpr int kFirstVistaCode = 8;

std::u16string FolderOf(const std::u16string& path) {
  // The trailing backslash is kept, so "C:\Prog\app.exe" gives "C:\Prog\"; with no backslash at
  // all, rfind yields npos, npos + 1 wraps to 0 and the result is empty.
  return path.substr(0, path.rfind(u'\\') + 1);
}

}  // namespace

std::u16string TypeBindArguments(const std::u16string& programPath, bool doRegister) {
  using automation::QuoteArgument;
  // For "C:\Prog\app.exe" and doRegister true the sequence is extension, ProgId, description,
  // path, "0", "1", each passed through QuoteArgument and joined by single spaces.
  return QuoteArgument(kExtension) + u" " + QuoteArgument(kBackupProgId) + u" " +
         QuoteArgument(kBackupTypeDescription) + u" " + QuoteArgument(programPath) + u" " +
         QuoteArgument(u"0") + u" " + QuoteArgument(doRegister ? u"1" : u"0");
}

bool FileTypeRegistered(foundation::RegistryHelpers& registry) {
  // The default value of the ".zentrova" key decides; an empty or absent value counts as not
  // registered.
  return !registry.ReadString(foundation::kRootClassesRoot, std::u16string(u".") + kExtension, u"").empty();
}

FileTypeOfferOutcome ChangeFileTypeRegistration(const FileTypeOfferPorts& ports,
                                                const std::u16string& programPath, int windowsCode,
                                                bool doRegister, const std::u16string& noticeCaption) {
  platform::Platform& platform = ports.platform;
  // Below kFirstVistaCode the keys are written directly, with doRegister choosing between adding
  // and removing, and the outcome is Registered without any further check.
  if (windowsCode < kFirstVistaCode) {
    foundation::RegisterFileType(ports.settings.registry(), platform.shell,
                                 {kExtension, kBackupProgId, kBackupTypeDescription, programPath, 1},
                                 doRegister);
    return FileTypeOfferOutcome::Registered;
  }
  const std::u16string tool = FolderOf(programPath) + kTypeBindProgram;
  // The tool must sit in programPath's folder; if it is not there, no notice is shown and nothing
  // is launched.
  if (!platform.files.FileExists(tool)) return FileTypeOfferOutcome::ToolMissing;
  foundation::ShowMessageBox(platform.prompter, text::Format(kElevationNotice, {kTypeBindProgram}),
                             noticeCaption, foundation::kMsgInformation, foundation::kBtnOk);
  ports.launcher.Launch(u"open", tool, TypeBindArguments(programPath, doRegister), platform::kSwShowNormal);
  return FileTypeOfferOutcome::ToolStarted;
}

FileTypeOfferOutcome OfferFileTypeRegistration(const FileTypeOfferPorts& ports,
                                               const std::u16string& programPath, int windowsCode) {
  platform::Platform& platform = ports.platform;
  foundation::RegistryHelpers& registry = ports.settings.registry();
  // When the ProgId's default value equals the description, an earlier registration has already
  // happened.
  if (registry.ReadString(foundation::kRootClassesRoot, kBackupProgId, u"") == kBackupTypeDescription)
    return FileTypeOfferOutcome::NotOffered;
  if (ports.settings.ReadSettingBool(kAgainFileTypeKey)) return FileTypeOfferOutcome::NotOffered;
  if (foundation::ShowMessageBox(platform.prompter, kOffer, foundation::kProductName,
                                 foundation::kMsgInformation, foundation::kBtnYesNo) != platform::kIdYes) {
    // Only a No is remembered; a ToolMissing from the call below stores nothing, so the question
    // comes back next time.
    ports.settings.WriteSettingBool(kAgainFileTypeKey, true);
    return FileTypeOfferOutcome::Declined;
  }
  return ChangeFileTypeRegistration(ports, programPath, windowsCode, true, u"");
}

}  // namespace zn::app
