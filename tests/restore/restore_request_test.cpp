// A restore asked for on the console: the profile it may write into, the elements it takes, and
// what is refused before anything changes.
#include <gtest/gtest.h>

#include "RestoreMachines.h"
#include "outlook/ProfileLayout.h"
#include "restore/RestoreRequest.h"
#include "support/Printing.h"

namespace zn::restore::test {
namespace {

// Puts the backup at kBackup on the target and points a request with the archive password at it;
// each test changes fields of the request and then calls Prepare.
struct Request {
  TargetMachine target;
  RestoreRequest request;
  outlook::TOutlookInstall outlook{16, 1, u"Outlook ab 2016", u"Outlook ab 2016 (64 Bit)",
                                   u"C:\\Office\\OUTLOOK.EXE"};

  explicit Request(const std::string& archive) {
    target.fake.files.AddFile(kBackup, archive);
    request.archivePath = kBackup;
    request.password = kPassword;
  }
  // Every call runs PrepareRestore again on the same fake platform, so a later call sees the keys
  // an earlier one created.
  PreparedRestore Prepare() { return PrepareRestore(target.fake.platform, outlook, request); }
  // True only if a key of this name exists under kProfiles16 for the current user.
  bool ProfileExists(std::u16string_view name) {
    return target.fake.registry.OpenKey(platform::RegRoot::CurrentUser,
                                        std::u16string(kProfiles16) + u"\\" + std::u16string(name),
                                        platform::kKeyRead) != nullptr;
  }
};

// The source backup with CBSave4 and CBSaveOpt2 is made once and reused; each Request copies it
// into its own fake file system.
std::string Backup() {
  static const std::string archive = SourceMachine().Backup({u"CBSave4", u"CBSaveOpt2"});
  return archive;
}

// The backup's profile "Büro" already exists on the target, so without replace the request is
// refused with no session and no usage error.
TEST(RestoreRequest, AnExistingProfileIsOnlyWrittenIntoWhenAskedFor) {
  Request r(Backup());
  const PreparedRestore refused = r.Prepare();
  EXPECT_FALSE(refused.session);
  EXPECT_FALSE(refused.usage);
  EXPECT_EQ(refused.problem,
            u"Das Profil \"Büro\" ist auf diesem Computer bereits vorhanden. Nichts wurde geändert; "
            u"mit --replace wird die Sicherung in dieses Profil eingespielt.");
  r.request.replace = true;
  const PreparedRestore accepted = r.Prepare();
  ASSERT_TRUE(accepted.session) << zn::test::PrintToString(accepted.problem);
  EXPECT_EQ(accepted.session->ZNUFiles.ProfilName, u"Büro");
  EXPECT_EQ(accepted.session->mode, RestoreMode::Selective);
}

// Naming a profile the target lacks creates it; with no elements named, the five elements of the
// backup and both data files are taken.
TEST(RestoreRequest, AMissingProfileIsCreatedAndTheBackupsElementsChosen) {
  Request r(Backup());
  r.request.profile = u"Neu";
  const PreparedRestore prepared = r.Prepare();
  ASSERT_TRUE(prepared.session) << zn::test::PrintToString(prepared.problem);
  EXPECT_TRUE(r.ProfileExists(u"Neu"));
  EXPECT_EQ(prepared.session->elements,
            (std::set<std::u16string>{u"Filter", u"Cats", u"Signaturen", u"OptEMail", u"OwnFiles"}));
  EXPECT_EQ(prepared.session->dataFiles.size(), 2u);
}

// DefaultProfile is written only when the Outlook key holds none; a value that is already there
// stays as it was.
TEST(RestoreRequest, TheProfileBecomesTheDefaultOnlyWhereOutlookHasNone) {
  const std::u16string outlookKey = u"Software\\Microsoft\\Office\\16.0\\Outlook";
  auto defaultProfile = [&](Request& r) -> std::optional<platform::RegValue> {
    auto key = r.target.fake.registry.OpenKey(platform::RegRoot::CurrentUser, outlookKey, platform::kKeyRead);
    return key ? key->ReadValue(u"DefaultProfile") : std::nullopt;
  };
  Request none(Backup());
  none.request.profile = u"Neu";
  ASSERT_TRUE(none.Prepare().session);
  EXPECT_EQ(defaultProfile(none), platform::RegString(u"Neu"));

  Request chosen(Backup());
  chosen.target.fake.registry.CreateKey(platform::RegRoot::CurrentUser, outlookKey, platform::kKeyAllAccess)
      ->WriteValue(u"DefaultProfile", platform::RegString(u"Büro"));
  chosen.request.profile = u"Neu";
  ASSERT_TRUE(chosen.Prepare().session);
  EXPECT_EQ(defaultProfile(chosen), platform::RegString(u"Büro"));
}

TEST(RestoreRequest, NamedElementsAndRefusals) {
  Request r(Backup());
  r.request.profile = u"Neu";
  // Element names match without regard to case, so "signaturen" is taken as "Signaturen".
  r.request.elements = {u"signaturen", u"OwnFiles"};
  const PreparedRestore named = r.Prepare();
  ASSERT_TRUE(named.session);
  EXPECT_EQ(named.session->elements, (std::set<std::u16string>{u"Signaturen", u"OwnFiles"}));

  Request unknown(Backup());
  unknown.request.profile = u"Anders";
  // An unknown element is a usage error, found before any profile is created.
  unknown.request.elements = {u"Signaturen", u"Fotos"};
  const PreparedRestore usage = unknown.Prepare();
  EXPECT_TRUE(usage.usage);
  EXPECT_EQ(usage.problem, u"Unbekanntes Element: Fotos");
  EXPECT_FALSE(unknown.ProfileExists(u"Anders")) << "nothing is created for a refused request";

  Request broken(std::string("kein Archiv"));
  const PreparedRestore unreadable = broken.Prepare();
  EXPECT_FALSE(unreadable.session);
  // rfind with position 0 returns 0 only if problem starts with this text, so the test checks the
  // prefix and allows any reason after it.
  EXPECT_EQ(unreadable.problem.rfind(
                u"Die Sicherungsdatei D:\\Sicherungen\\Büro.zentrova kann nicht gelesen werden: ", 0),
            0u);
}

}  // namespace
}  // namespace zn::restore::test
