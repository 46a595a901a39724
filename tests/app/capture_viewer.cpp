// viewer_capture.exe DIR [DPI]: PNG pictures of the backup viewer's tabs for a backup with an
// encrypted archive, for review and for docs/ui. Runs over the in-memory platform; the archive is
// written by the product's own writer.

#include <windows.h>

#include <string>

#include "CaptureProgram.h"
#include "app/viewer/TShowDlg.h"
#include "app/viewer/ViewerWindow.h"
#include "archive/ZipWriter.h"
#include "backup/ArchiveMetadata.h"
#include "backup/ReportFile.h"
#include "support/FakePlatform.h"
#include "text/Utf.h"
#include "ui/Capture.h"
#include "ui/driver/UiDriver.h"

namespace zn::app {
namespace {

// Ends in a backslash, so backup names are appended to it directly. The two backups, their logs
// and the viewer's starting folder all use this folder.
constexpr char16_t kFolder[] = u"D:\\Sicherungen\\";

// Writes one archive through the product's ZipWriter, with a comment built from the element
// statuses, and then a UTF-16 log beside it. When password is true, the writer's password option
// encrypts the archive.
void WriteBackup(test::FakePlatform& fake, const std::u16string& name, uint64_t date, bool password) {
  backup::CommentInput comment;
  comment.outlookVersion = u"16";
  comment.profile = u"Büro";
  comment.comment = u"Vor dem Umzug auf den neuen Rechner";
  comment.documentsFolder = u"C:\\Users\\Anna\\Documents";
  comment.edgeChromium = true;
  // Each listed key is marked Saved in the input that BuildComment turns into the archive's
  // comment.
  for (const char16_t* key : {u"Pop3", u"Signaturen", u"OutlookToday", u"Cats", u"Printer", u"SRS",
                              u"Templates", u"ProgPrefs", u"OptEMail", u"OptCalPlaner", u"OptJunk", u"Office",
                              u"Ribbons", u"OneNote", u"EdgeChrome", u"Firefox", u"Chrome"})
    comment.statuses[key] = backup::ElementStatus::Saved;
  const std::u16string path = kFolder + name + u".zentrova";
  archive::WriterOptions options;
  if (password) options.password = "Geheim-7";
  archive::ZipWriter writer(archive::ArchivePorts::Of(fake.platform), path, options);
  writer.SetComment(backup::BuildComment(fake.codePage, comment));
  // The entries hold filler bytes of fixed lengths, for example 2,500,000 'p' bytes for Büro.pst,
  // so each shows a size.
  writer.AddFromMemory(u"zntprefs.zip", std::string(40000, 'z'));
  writer.AddFromMemory(u"iefav.zip", std::string(3000, 'i'));
  // One own-files entry per CRLF-ended line, three in all.
  writer.AddFromMemory(u"ZNTFILES.TMP", "Briefe\\Umzug.docx\r\nFotos\\Sommer\\*.*\r\nSteuer 2025.pdf\r\n");
  writer.AddFromMemory(u"Outlook-Dateien\\Büro.pst", std::string(2500000, 'p'));
  writer.AddFromMemory(u"Outlook-Dateien\\Archiv 2025.pst", std::string(900000, 'a'));
  // Close finishes the archive before its stream is reopened below to change the write time.
  writer.Close();
  uint32_t error = 0;
  // Sets the archive's last-write time to date. The error code filled in here is not read
  // afterwards.
  fake.streams.OpenUpdate(path, error)->SetLastWrite(date);
  fake.files.WriteAll(kFolder + name + u".log",
                      text::Utf16FileBytes(u"Sicherung gestartet: 01.12.2026 10:00:00\r\n"
                                           u"--------------------------\r\n"
                                           u"Datendatei Büro.pst gesichert.\r\n"
                                           u"Backup war ERFOLGREICH!\r\n"));
}

// Builds the in-memory machine, opens the viewer on kFolder and waits until it is filled. It then
// saves one PNG per tab and returns false if any save failed.
bool Run(const std::u16string& folder, int dpi) {
  test::FakePlatform fake;
  fake.files.AddFolder(kFolder);
  WriteBackup(fake, u"Büro_2026-11-24_18-30-00", 134399000000000000ull, false);
  // The second backup has the larger date value, and it is the only encrypted one.
  WriteBackup(fake, u"Büro_2026-12-01_10-00-00", 134405928000000000ull, true);
  viewer::ViewerWindow window(nullptr, fake.platform, {kFolder, u"", 11}, {}, {}, dpi);
  TShowDlg& form = window.Form();
  form.Show();
  ui::UiDriver driver(form);
  driver.Pump();
  // Pictures are taken only once LblProfile has a caption, so none of them shows a still-empty
  // form.
  driver.WaitUntil([&] { return !form.LblProfile.Caption().empty(); });
  bool ok = true;
  // For example, dpi 144 gives "viewer-information-144dpi.png", while dpi 96 gives
  // "viewer-information.png".
  const std::u16string suffix = dpi >= 144 ? u"-144dpi" : u"";
  const std::pair<int, const char16_t*> tabs[] = {{TShowDlg::kTabInformation, u"viewer-information"},
                                                  {TShowDlg::kTabElements, u"viewer-elements"},
                                                  {TShowDlg::kTabOffice, u"viewer-office"},
                                                  {TShowDlg::kTabBrowser, u"viewer-browser"},
                                                  {TShowDlg::kTabFiles, u"viewer-files"},
                                                  {TShowDlg::kTabReport, u"viewer-report"}};
  // Each tab is selected and then pumped, so the page is drawn before it is saved. Because of ok
  // &=, a failed save still lets the remaining tabs be captured.
  for (const auto& [tab, name] : tabs) {
    driver.Select(u"Pages", tab);
    driver.Pump();
    ok &= ui::SaveFormPicture(form, folder + u"\\" + name + suffix + u".png");
  }
  return ok;
}

}  // namespace
}  // namespace zn::app

int wmain(int argc, wchar_t** argv) {
  // RunCapture handles the command line and calls the lambda with the target folder and dpi.
  return zn::test::RunCapture(
      argc, argv, [](const std::u16string& folder, int dpi) { return zn::app::Run(folder, dpi); });
}
