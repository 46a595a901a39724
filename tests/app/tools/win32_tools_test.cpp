// The maintenance tools on the real system (Wine): the reset's saved keys read back in by Windows'
// own regedit, its files in the recycle bin; scanpst.exe found in an Office folder and started; the
// accounts of a profile with DPAPI-protected passwords shown once the personal password is given.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "ProfileFixture.h"
#include "Win32Fixtures.h"
#include "app/tools/MailAccounts.h"
#include "app/tools/PersonalPassword.h"
#include "app/tools/ScanPstLauncher.h"
#include "app/tools/TAccountDlg.h"
#include "app/tools/TOutlookResetDlg.h"
#include "app/tools/ToolMessages.h"
#include "foundation/Paths.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "outlook/LocalisedFolders.h"
#include "outlook/OfficeKeys.h"
#include "outlook/ProfileLayout.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/Win32ShellLauncher.h"
#include "support/ChildProcess.h"
#include "support/MovedShellFolders.h"
#include "support/RegistrySandbox.h"
#include "support/TempFolder.h"
#include "text/Utf.h"
#include "ui/driver/DialogAnswers.h"
#include "ui/driver/UiDriver.h"

namespace zn::app::tools {
namespace {

using platform::RegRoot;

// Every key below path with its values, by key path and value name.
using RegistryTree = std::map<std::u16string, std::map<std::u16string, platform::RegValue>>;

void Collect(platform::Registry& registry, const std::u16string& path, RegistryTree& tree) {
  auto key = registry.OpenKey(RegRoot::CurrentUser, path, platform::kKeyRead);
  if (!key) return;
  auto& values = tree[path];
  for (const auto& [name, value] : key->Values()) values[name] = value;
  for (const std::u16string& sub : key->SubKeyNames()) Collect(registry, path + u"\\" + sub, tree);
}

RegistryTree TreeOf(platform::Registry& registry, const std::u16string& path) {
  RegistryTree tree;
  Collect(registry, path, tree);
  return tree;
}

std::u16string Environment(const wchar_t* name) {
  wchar_t buffer[MAX_PATH] = {};
  const DWORD length = GetEnvironmentVariableW(name, buffer, MAX_PATH);
  return length > 0 && length < MAX_PATH ? std::u16string(reinterpret_cast<const char16_t*>(buffer), length)
                                         : std::u16string();
}

// What the shell's recycle bin holds from below one folder: Wine keeps it as the freedesktop.org
// trash of the Unix home, each item with an info file naming where it came from.
class RecycleBin {
 public:
  explicit RecycleBin(platform::FileSystem& files) : files_(files) {
    // "\\??\\Z:\\home\\user"
    const std::u16string home = Environment(L"WINEHOMEDIR");
    if (home.starts_with(u"\\??\\")) trash_ = home.substr(4) + u"\\.local\\share\\Trash\\";
  }
  bool Found() const { return !trash_.empty(); }

  // Original path below the folder (with '/') → the file in the recycle bin.
  std::map<std::u16string, std::u16string> From(const std::u16string& folder) {
    std::u16string name = folder;
    while (name.ends_with(u'\\')) name.pop_back();
    name.erase(0, name.find_last_of(u'\\') + 1);
    const std::string marker = '/' + text::ToUtf8(name).append(1, '/');
    std::map<std::u16string, std::u16string> items;
    for (const platform::FileInfo& info : files_.List(trash_ + u"info", u"*.trashinfo")) {
      std::string bytes;
      files_.ReadAll(trash_ + u"info\\" + info.name, bytes);
      const size_t path = bytes.find("Path=");
      const size_t at = bytes.find(marker, path);
      if (path == std::string::npos || at == std::string::npos) continue;
      const std::string original =
          bytes.substr(at + marker.size(), bytes.find('\n', at) - at - marker.size());
      const std::u16string item =
          info.name.substr(0, info.name.size() - std::u16string_view(u".trashinfo").size());
      items[text::FromUtf8(original)] = trash_ + u"files\\" + item;
    }
    return items;
  }

 private:
  platform::FileSystem& files_;
  std::u16string trash_;
};

class Win32Tools : public ::testing::Test {
 protected:
  zn::test::RegistrySandbox sandbox_;
  zn::test::TempFolder tmp_;
  platform::Win32Adapters adapters_;
  zn::test::MovedShellFolders folders_{adapters_.folders,
                                       adapters_.files,
                                       tmp_.path(),
                                       {{platform::ShellFolder::Desktop, u"Desktop"},
                                        {platform::ShellFolder::RoamingAppData, u"Roaming"},
                                        {platform::ShellFolder::LocalAppData, u"Local"},
                                        {platform::ShellFolder::Documents, u"Dokumente"},
                                        {platform::ShellFolder::ProgramFiles, u"Programme"}}};
  zn::test::SandboxedDpapi dpapi_{sandbox_};
  platform::Platform platform_ =
      platform::Overridden(adapters_.Bind(), {.folders = &folders_, .dpapi = &dpapi_});

  ToolContext Context() { return {platform_, u"16"}; }
  void Write(const std::u16string& key, const std::u16string& name, const platform::RegValue& value) {
    auto opened = platform_.registry.CreateKey(RegRoot::CurrentUser, key, platform::kKeyAllAccess);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(opened->WriteValue(name, value));
  }
  std::u16string Put(const std::u16string& folder, std::u16string_view name) {
    adapters_.files.MakeFolders(folder);
    const std::u16string path = foundation::WithBackslash(folder) + std::u16string(name);
    EXPECT_EQ(adapters_.files.WriteAll(path, "Outlook-Daten"), 0u);
    return path;
  }
};

platform::RegValue Dword(uint32_t value) {
  return platform::RegDword(value);
}

platform::RegValue MultiString(std::u16string_view lines) {
  const std::string bytes = text::Utf16LeBytes(lines);
  return {platform::kRegMultiSz, std::vector<uint8_t>(bytes.begin(), bytes.end())};
}

// A reset of data, profiles and options with the recycle bin: every saved key file is a registry
// file that Windows' regedit reads back in to exactly the keys that were deleted.
TEST_F(Win32Tools, ResetKeepsEverythingInTheRecycleBinAndRegeditBringsTheKeysBack) {
  const std::u16string profiles = outlook::OfficeKey(u"16", u"Outlook\\Profiles");
  const std::u16string options = outlook::OutlookKey(u"16");
  Write(profiles + u"\\Outlook\\9375CFF0413111d3B88A00104B2A6676\\00000001", u"Account Name",
        zn::test::BinText(u"jürgen@example.de"));
  Write(profiles + u"\\Outlook\\9375CFF0413111d3B88A00104B2A6676\\00000001", u"IMAP Port", Dword(993));
  Write(options + u"\\Preferences", u"Signatur", platform::RegString(u"Grüße \"zitiert\" C:\\Pfad; 100 %"));
  Write(options + u"\\Preferences", u"Ordner",
        platform::RegString(u"%USERPROFILE%\\Outlook", platform::kRegExpandSz));
  Write(options + u"\\Preferences", u"Liste", MultiString(std::u16string_view(u"eins\0zwei\0", 11)));
  Write(options + u"\\Preferences", u"", platform::RegString(u"Standard"));
  Write(options + u"\\Options\\Mail", u"Leer", platform::RegBinary({}));
  Write(u"Software\\Microsoft\\Office\\Outlook\\Addins\\Zusatz", u"LoadBehavior", Dword(3));
  Write(std::u16string(outlook::kMessagingProfiles) + u"\\Alt\\0a0d020000000000c000000000000046", u"001e3001",
        platform::RegBinary({0x41, 0x00, 0x6c, 0x00, 0x74, 0x00, 0x00, 0x00}));
  Write(u"Software\\Microsoft\\Office\\16.0\\Word\\Options", u"Bleibt", Dword(1));
  const RegistryTree before = TreeOf(platform_.registry, u"Software\\Microsoft");

  const std::u16string roaming = tmp_ / u"Roaming\\Microsoft\\Outlook";
  const std::u16string local = tmp_ / u"Local\\Microsoft\\Outlook";
  const std::u16string data = outlook::DefaultDataFileFolder(platform_, tmp_ / u"Dokumente\\", u"16");
  const std::u16string signatures = outlook::SignatureFolder(platform_, u"16");
  for (const std::u16string& file : {Put(roaming, u"Regeln.rwz"), Put(local, u"Postfach.ost"),
                                     Put(data, u"Archiv.pst"), Put(signatures, u"Privat.htm")})
    ASSERT_TRUE(adapters_.files.FileExists(file));

  ui::DialogAnswers answers;
  answers.MessageBox(IDYES).MessageBox(IDOK);
  TOutlookResetDlg dialog(nullptr, Context(), [] {});
  dialog.Show();
  ui::UiDriver driver(dialog);
  for (const char16_t* box : {u"chkOutlookData", u"chkRegistryProfiles", u"chkRegistryOptions"})
    driver.Click(box);
  ASSERT_TRUE(driver.IsChecked(u"chkTrashcan"));
  driver.Click(u"btnOk");
  ASSERT_TRUE(driver.WaitUntil([&] { return answers.Pending() == 0; }));
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  ASSERT_EQ(answers.Seen().size(), 2u);
  EXPECT_EQ(answers.Seen()[0].text, messages::kResetQuestion);
  EXPECT_EQ(answers.Seen()[1].text, messages::kResetDone);

  // The keys are gone, the Word key is not; the folders stay, empty.
  const RegistryTree after = TreeOf(platform_.registry, u"Software\\Microsoft");
  for (const std::u16string& gone :
       {profiles, options, std::u16string(u"Software\\Microsoft\\Office\\Outlook"),
        std::u16string(outlook::kMessagingProfiles)})
    EXPECT_FALSE(after.contains(gone)) << text::ToUtf8(gone);
  EXPECT_TRUE(after.contains(u"Software\\Microsoft\\Office\\16.0\\Word\\Options"));
  for (const std::u16string& folder : {roaming, local, data, signatures}) {
    EXPECT_TRUE(adapters_.files.FolderExists(folder)) << text::ToUtf8(folder);
    EXPECT_TRUE(adapters_.files.List(folder, u"*.*").empty()) << text::ToUtf8(folder);
  }
  EXPECT_TRUE(adapters_.files.List(tmp_ / u"Desktop", u"*.reg").empty())
      << "the key files go to the recycle bin";

  RecycleBin bin(adapters_.files);
  ASSERT_TRUE(bin.Found()) << "no HOME: the recycle bin cannot be found";
  const auto recycled = bin.From(tmp_.path());
  for (const char16_t* file :
       {u"Roaming/Microsoft/Outlook/Regeln.rwz", u"Local/Microsoft/Outlook/Postfach.ost"})
    EXPECT_TRUE(recycled.contains(file)) << text::ToUtf8(file);
  EXPECT_EQ(std::count_if(recycled.begin(), recycled.end(),
                          [](const auto& item) { return item.first.ends_with(u"/Archiv.pst"); }),
            1);
  EXPECT_EQ(std::count_if(recycled.begin(), recycled.end(),
                          [](const auto& item) { return item.first.ends_with(u"/Privat.htm"); }),
            1);

  // Each saved key file, pointed at the sandbox, read in by regedit.
  int keyFiles = 0;
  for (const auto& [original, file] : recycled) {
    if (!original.starts_with(u"Desktop/") || !original.ends_with(u".reg")) continue;
    ++keyFiles;
    std::string bytes;
    ASSERT_EQ(adapters_.files.ReadAll(file, bytes), 0u);
    ASSERT_TRUE(bytes.starts_with("REGEDIT4\r\n")) << text::ToUtf8(original);
    const std::string root = "[HKEY_CURRENT_USER\\";
    const std::string sandboxed = root + text::ToUtf8(sandbox_.RealPath()) + "\\HKCU\\";
    for (size_t at = 0; (at = bytes.find(root, at)) != std::string::npos; at += sandboxed.size())
      bytes.replace(at, root.size(), sandboxed);
    const std::u16string import = tmp_ / u"Import.reg";
    ASSERT_EQ(adapters_.files.WriteAll(import, bytes), 0u);
    EXPECT_EQ(adapters_.processes.Run(u"regedit.exe /s " + zn::test::Quoted(import), platform::kSwHide, true,
                                      nullptr),
              0)
        << text::ToUtf8(original);
  }
  EXPECT_GE(keyFiles, 4) << "the messaging profiles, the version's profiles and both option keys";
  const RegistryTree restored = TreeOf(platform_.registry, u"Software\\Microsoft");
  EXPECT_EQ(restored.size(), before.size());
  for (const auto& [key, values] : before)
    EXPECT_EQ(restored.contains(key) ? restored.at(key) : decltype(values){}, values) << text::ToUtf8(key);
}

// scanpst.exe in Office's program folder, and from Outlook 2016 on below "root" when it is not there.
TEST_F(Win32Tools, ScanPstIsFoundInTheOfficeFolderAndStarted) {
  const std::u16string double_ = zn::test::BuiltProgram(u"tests\\doubles\\TypeBind\\typebind.exe");
  const std::u16string savedProgramFiles = Environment(L"ProgramFiles");
  SetEnvironmentVariableW(L"ProgramFiles", reinterpret_cast<const wchar_t*>((tmp_ / u"Programme").c_str()));
  for (const char16_t* folder :
       {u"Programme\\Microsoft Office\\root\\Office16", u"Programme\\Microsoft Office\\Office16"}) {
    SCOPED_TRACE(text::ToUtf8(folder));
    adapters_.files.MakeFolders(tmp_ / folder);
    const std::u16string program = tmp_ / folder + u"\\scanpst.exe";
    ASSERT_TRUE(adapters_.files.CopyTo(double_, program, true)) << text::ToUtf8(double_);
    platform::Win32ShellLauncher launcher;
    EXPECT_EQ(OpenScanPst(Context(), launcher), program);
    EXPECT_TRUE(zn::test::WaitFor([&] {
      return adapters_.files.FileExists(tmp_ / folder + u"\\typebind-args.txt");
    })) << "scanpst.exe was not started";
  }
  SetEnvironmentVariableW(L"ProgramFiles", reinterpret_cast<const wchar_t*>(savedProgramFiles.c_str()));
}

// The accounts of Outlook's profile with passwords as Outlook protects them: the right personal
// password shows them, and the saved list holds them.
TEST_F(Win32Tools, AccountsShowTheProtectedPasswordsAfterThePersonalPassword) {
  std::vector<uint8_t> pop3, smtp;
  {
    zn::test::SandboxLift lift(sandbox_);
    pop3 = zn::test::ProtectedPassword(u"Frühling2024", true);
    smtp = zn::test::ProtectedPassword(u"Łódź / 2024", true);
  }
  zn::test::ProfileFixture profile(platform_.registry,
                                   outlook::KeyPath(outlook::ProfilesRoot(u"16"), u"Büro"));
  profile.Account(1, {{u"Account Name", zn::test::BinText(u"jürgen@example.de")},
                      {u"POP3 Server", zn::test::BinText(u"pop.example.de")},
                      {u"POP3 User", zn::test::BinText(u"jürgen")},
                      {u"POP3 Password", platform::RegBinary(pop3)},
                      {u"SMTP Server", zn::test::BinText(u"smtp.example.de")},
                      {u"SMTP Password", platform::RegBinary(smtp)}});
  foundation::SettingsStore(platform_).WriteSettingBool(foundation::keys::kSaveAccPwd, true);
  ASSERT_TRUE(PersonalPassword(platform_).Store(u"Geheim"));

  ui::DialogAnswers answers;
  answers.Form(u"TPasswortEncryptDlg", [](ui::UiDriver& prompt) {
    prompt.Type(u"PasswortEdit", u"Geheim");
    prompt.Click(u"BtnOK");
  });
  answers.FileDialog(tmp_ / u"Konten.txt");
  TAccountDlg dialog(nullptr, Context(), [] {});
  dialog.Show();
  ui::UiDriver driver(dialog);
  // The account's incoming and outgoing server are a row each.
  ASSERT_TRUE(driver.WaitUntil([&] { return dialog.LvAccounts.RowCount() == 2; }));
  std::set<std::u16string> passwords;
  for (int row = 0; row < dialog.LvAccounts.RowCount(); ++row)
    passwords.insert(dialog.LvAccounts.CellText(row, 6));
  EXPECT_EQ(passwords, (std::set<std::u16string>{u"Frühling2024", u"Łódź / 2024"}));
  driver.Click(u"btnSave");
  ASSERT_TRUE(driver.WaitUntil([&] { return adapters_.files.FileExists(tmp_ / u"Konten.txt"); }));
  for (const std::string& problem : answers.Problems()) ADD_FAILURE() << problem;
  std::string bytes;
  ASSERT_EQ(adapters_.files.ReadAll(tmp_ / u"Konten.txt", bytes), 0u);
  ASSERT_TRUE(bytes.starts_with(text::kUtf16LeBom));
  const std::u16string saved = text::FromUtf16Le(bytes.substr(2));
  for (const char16_t* expected : {u"Büro", u"pop.example.de", u"Frühling2024", u"Łódź / 2024"})
    EXPECT_NE(saved.find(expected), std::u16string::npos) << text::ToUtf8(expected) << "\n"
                                                          << text::ToUtf8(saved);
}

}  // namespace
}  // namespace zn::app::tools
