/*
 * Tests a written archive and writes the outcome to the report and the status line. TestBackup
 * decides whether to test; RunTest opens the archive and hands it to Verify, which runs the entry
 * test with TestEvents counting failures, then compares data-file sizes and looks for the metadata
 * in the comment. A failure clears IsBackupOkay, and a stop by the user suppresses the
 * access-denied message.
 */
#include "backup/BackupVerification.h"

#include "backup/OutcomeTexts.h"

#include <string>

#include "backup/ArchiveMetadata.h"
#include "backup/OpenWithRetry.h"
#include "text/Case.h"
#include "text/Format.h"
#include "text/Numbers.h"

namespace zn::backup {

namespace {

constexpr char16_t kRepeatBackup[] = u"Bitte wiederholen Sie die Sicherung!";

// Reports every entry that fails the test and lets the test go on with the next one.
class TestEvents : public archive::ArchiveEvents {
 public:
  explicit TestEvents(AfterRunContext& run) : run_(run) {}

  // A true from KeepResponsive sets AllZipStop and answers false; RunTest's catch reads that flag.
  bool OnProgress(const archive::Progress& progress) override {
    run_.observer.Percentage(static_cast<int>(progress.Percent()));
    if (!run_.observer.KeepResponsive()) return true;
    run_.state.AllZipStop = true;
    return false;
  }

  archive::FailureAnswer OnFileFailure(const archive::ArchiveError& error) override {
    // Verify reads this count next to the test's own result.
    ++failures;
    const std::u16string native = text::IntText(error.nativeError());
    const std::u16string code = text::IntText(static_cast<int>(error.code()));
    // A checksum mismatch gets its own line; any other error shows the entry with its native and
    // archive error codes.
    if (error.code() == archive::ErrorCode::CrcMismatch)
      run_.report.Add(text::Format(u"Checksum Fehler bei Datei %s!", {error.fileName()}));
    else
      run_.report.Add(text::Format(kDefectiveEntry, {error.fileName()}) + u" NativeError = " + native +
                      u"; ErrorCode = " + code);
    run_.report.Add(kRepeatBackup);
    return archive::FailureAnswer::Skip;
  }

  int failures = 0;

 private:
  AfterRunContext& run_;
};

const archive::EntryInfo* FindEntry(const archive::ZipReader& reader, std::u16string_view name) {
  // Linear search ignoring case, first match; nullptr when no entry has this name.
  for (const auto& entry : reader.Entries())
    if (text::EqualsNoCase(entry.name, name)) return &entry;
  return nullptr;
}

bool CompareDataFileSizes(AfterRunContext& run, const archive::ZipReader& reader) {
  // No data files: true, and no size section is written.
  if (run.state.dataFiles.empty()) return true;
  bool ok = true;
  run.report.Add(u"\r\nDateigrößenvergleich");
  for (const auto& file : run.state.dataFiles) {
    // The entry is looked up with the data file's full path as its name.
    const archive::EntryInfo* entry = FindEntry(reader, file.path);
    if (!entry) {
      run.report.Add(text::Format(u"FEHLER: Die Datendatei %s ist nicht in der Sicherungsdatei zu finden!",
                                  {file.path}));
      ok = false;
      continue;
    }
    // Only equal sizes pass; a missing entry fails, and the next file is still compared.
    const bool same = entry->size == file.size;
    run.report.Add(text::Format(u" Dateiname: %s\r\n Größe der gesicherten Datei: %s",
                                {file.path, text::IntText(static_cast<int64_t>(entry->size))}));
    run.report.Add(text::Format(u" Größe der originalen Datei : %s\r\n",
                                {text::IntText(static_cast<int64_t>(file.size))}) +
                   (same ? u" OK" : u" FEHLER"));
    if (same) continue;
    run.report.Add(u"Die Größe der gesicherten Datendatei stimmt nicht mit der Originalgröße überein!");
    run.observer.Status(u"Status: Fehler: Datendateigröße fehlerhaft!", StatusColour::Failure);
    ok = false;
  }
  return ok;
}

bool HasMetadata(AfterRunContext& run, const archive::ZipReader& reader) {
  const std::u16string comment = run.platform.codePage.Decode(reader.Comment());
  // The archive passes only when ParseInt accepts the VerBackupFile value of the Zentrova section
  // in the decoded comment.
  if (text::ParseInt(ReadCommentValue(comment, u"Zentrova", u"VerBackupFile"))) return true;
  const std::u16string message =
      u"FEHLER!\r\nDie Sicherungsdatei ist fehlerhaft. Die zur Wiederherstellung benötigten Informationen "
      u"innerhalb der Sicherung wurden nicht gefunden!\r\n\r\nWiederholen Sie bitte die Datensicherung!";
  run.ReportAndShow(message);
  return false;
}

// Every check of an opened archive; true when all passed.
bool Verify(AfterRunContext& run, archive::ZipReader& reader, TestEvents& events) {
  run.observer.Status(u"Teste: Integrität der gesicherten Daten");
  // The password is encoded with the platform code page before the reader gets it.
  reader.SetPassword(run.platform.codePage.Encode(run.state.password));
  archive::OperationResult result = reader.Test();
  bool passed = result.ok() && events.failures == 0;
  // Each check comes before "&& passed", so it runs and writes its report lines even after an
  // earlier check failed.
  passed = CompareDataFileSizes(run, reader) && passed;
  passed = HasMetadata(run, reader) && passed;
  return passed;
}

bool RunTest(AfterRunContext& run, std::u16string_view archivePath) {
  run.report.Add(u"Überprüfung des Backups auf Fehler:");
  run.observer.Percentage(0);
  TestEvents events(run);
  bool passed = false;
  try {
    // A null reader fails the test without calling Verify.
    auto reader = OpenWithRetry(run, archivePath, &events);
    passed = reader && Verify(run, *reader, events);
  } catch (const std::exception&) {
    // With AllZipStop set, the exception follows a stop and no message is shown; passed stays
    // false.
    if (!run.state.AllZipStop) {
      const std::u16string message =
          u"Das System verweigert den Zugriff! Die Sicherungsdatei kann nicht auf Fehlerfreiheit überprüft "
          u"werden!";
      run.ReportAndShow(message);
    }
  }
  run.observer.Percentage(-1);
  return passed;
}

}  // namespace

bool TestBackup(AfterRunContext& run, std::u16string_view archivePath) {
  if (!run.state.password.empty())
    run.report.Add(u"Die Sicherungsdatei wurde mit einem Passwort verschlüsselt");
  // Switched off: counts as passed, leaves IsBackupOkay as it is and writes no final success or
  // failure line.
  if (!run.state.testBackup) {
    run.report.Add(u"Backup war ERFOLGREICH, wurde aber nicht auf Fehlerfreiheit geprüft!");
    return true;
  }
  const bool passed = RunTest(run, archivePath);
  if (passed) {
    run.observer.Status(u"Status: Dateien erfolgreich getestet!", StatusColour::Success);
    run.report.Add(u"\r\nDateien erfolgreich getestet!");
  } else {
    run.state.IsBackupOkay = false;
    run.observer.Status(u"Status: Fehler: Backup ist fehlerhaft!", StatusColour::Failure);
    run.report.Add(u"Backup war FEHLERHAFT!");
  }
  // The final line follows IsBackupOkay, which earlier steps may already have cleared, so a passed
  // test can still end with the failure line.
  run.report.Add(run.state.IsBackupOkay ? kBackupSucceeded : kBackupFailed);
  return passed;
}

}  // namespace zn::backup
