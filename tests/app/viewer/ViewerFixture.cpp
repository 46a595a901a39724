/*
 * Builds backup archives for the viewer tests and opens the viewer on them. BackupSpec supplies a
 * standard comment, standard entries and a split, uncompressed variant. WriteBackup writes a ZIP
 * with those entries and that comment through the fake platform, sets its modification date and
 * can add a log file beside it. Open creates the BackupViewer on the fixture folder, hands its
 * state to the view and then runs FormShow and DeferredFill in that order. Messages collects the
 * texts of the prompts shown.
 */
#include "ViewerFixture.h"

#include "app/viewer/BackupFolder.h"
#include "archive/ZipWriter.h"
#include "backup/ReportFile.h"
#include "text/Utf.h"

namespace zn::app::viewer {

backup::CommentInput BackupSpec::StandardComment() {
  backup::CommentInput in;
  in.outlookVersion = u"16";
  in.bitness = u" (64 Bit)";
  in.userName = u"Anna";
  in.profile = u"Büro";
  in.date = {2026, 12, 1, 10, 0, 0, 0};
  in.comment = u"Vor dem Umzug [neu] – Ärger vermeiden";
  in.userFolder = u"C:\\Users\\Anna";
  in.documentsFolder = u"C:\\Users\\Anna\\Documents";
  in.edgeChromium = true;
  // One element is Absent and the rest are Saved, so both statuses appear in the comment.
  in.statuses = {{u"Signaturen", backup::ElementStatus::Saved}, {u"Cats", backup::ElementStatus::Saved},
                 {u"OptJunk", backup::ElementStatus::Saved},    {u"Ribbons", backup::ElementStatus::Saved},
                 {u"EdgeChrome", backup::ElementStatus::Saved}, {u"Firefox", backup::ElementStatus::Saved},
                 {u"Pop3", backup::ElementStatus::Absent},      {u"OneNote", backup::ElementStatus::Saved}};
  return in;
}

// Entries are filled with repeated characters of fixed sizes, and their stored names include
// subfolders and non-ASCII characters.
std::vector<std::pair<std::u16string, std::string>> BackupSpec::StandardEntries() {
  return {
      {u"zntprefs.zip", std::string(2000, 'z')},
      {u"iefav.zip", std::string(500, 'i')},
      {u"ZNTFILES.TMP",
       "Briefe\\K\xFCndigung.txt\r\n"  // in the code page, as the run writes it

       "\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy3\\Users\\Anna\\Documents\\Fotos\\Urlaub.jpg\r\n"},
      {u"zntfiles.zip", std::string(800, 'f')},
      {u"Outlook-Dateien\\Büro.pst", std::string(300000, 'p')},
      {u"Outlook-Dateien\\Archiv.pst", std::string(1000, 'a')},
      {u"Exchange\\anna@firma.de.ost", std::string(4096, 'o')}};
}

// Level 0 stores the data uncompressed, so the 600000-byte entry alone exceeds the 262144-byte
// volume size and forces a split archive.
BackupSpec BackupSpec::Split() {
  BackupSpec spec;
  spec.level = 0;
  spec.volumeSize = 256 * 1024;
  spec.entries.emplace_back(u"Outlook-Dateien\\Groß.pst", std::string(600000, 'g'));
  return spec;
}

ViewerFixture::ViewerFixture() {
  // The view converts text with the same fake code page that WriteBackup uses to build the
  // comment.
  view.codePage = &fake.codePage;
  fake.files.AddFolder(kFolder);
}

std::u16string ViewerFixture::WriteBackup(const std::u16string& name, const BackupSpec& spec) {
  const std::u16string path = kFolder + name + u".zentrova";
  archive::WriterOptions options;
  options.password = spec.password;
  options.volumeSize = spec.volumeSize;
  options.threads = 1;
  options.level = spec.level;
  archive::ZipWriter writer(archive::ArchivePorts::Of(fake.platform), path, options);
  // When commentBytes is set, it replaces the built comment byte for byte, so tests can supply
  // comments that BuildComment would not produce.
  writer.SetComment(spec.commentBytes ? *spec.commentBytes
                                      : backup::BuildComment(fake.codePage, spec.comment));
  for (const auto& [stored, bytes] : spec.entries) writer.AddFromMemory(stored, bytes);
  writer.Close();
  uint32_t error = 0;
  // The date is set only after the writer is closed, so the archive's own writing comes before it.
  fake.streams.OpenUpdate(path, error)->SetLastWrite(spec.date);
  if (spec.log) {
    // The log goes to BackupLogPath of the archive as UTF-16 file bytes.
    fake.files.WriteAll(BackupLogPath(path),
                        text::Utf16FileBytes(u"Sicherung gestartet\r\n100 Elemente gesichert.\r\n"));
  }
  return path;
}

BackupViewer& ViewerFixture::Open(std::u16string fileToShow) {
  viewer = std::make_unique<BackupViewer>(fake.platform, view,
                                          ViewerOpening{kFolder, std::move(fileToShow), kWindows10});
  // The view gets the viewer's state before FormShow and DeferredFill run.
  view.state = &viewer->State();
  viewer->FormShow();
  viewer->DeferredFill();
  return *viewer;
}

// Returns the prompt texts in the order they were shown.
std::vector<std::u16string> ViewerFixture::Messages() const {
  std::vector<std::u16string> texts;
  for (const auto& shown : fake.prompter.shown()) texts.push_back(shown.text);
  return texts;
}

}  // namespace zn::app::viewer
