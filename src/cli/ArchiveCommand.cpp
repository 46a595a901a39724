/*
 * Runs the "archive" command. RunArchive checks the verb and Parse separates options from
 * positional arguments. Create then writes a new archive through ZipWriter, or Read opens one with
 * ZipReader and runs List, Test or Extract. ConsoleEvents serves both paths: it shows progress,
 * reports each failed file and counts failures, and that count decides the exit code. An
 * ArchiveError thrown by the engine ends the run in RunArchive's catch, which makes sure the error
 * is told once.
 */
#include "cli/ArchiveCommand.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

#include "archive/EntryName.h"
#include "archive/ZipReader.h"
#include "archive/ZipWriter.h"
#include "cli/PasswordArgument.h"
#include "cli/ProgressLine.h"
#include "text/Numbers.h"
#include "text/Utf.h"
#include "text/Visible.h"

namespace zn::cli {

const std::u16string_view kArchiveUsage =
    u"  archive create [--level N] [--password P] [--split BYTES] [--comment-file DATEI] ARCHIV PFAD...\r\n"
    u"  archive list [--password P] ARCHIV\r\n"
    u"  archive test [--password P] ARCHIV\r\n"
    u"  archive extract [--password P] ARCHIV ORDNER [MASKE...]\r\n";

namespace {

// split stays 0 only when --split is not given, since Parse refuses values of 0 or less.
struct Options {
  int level = 5;
  std::optional<std::u16string> password;
  uint64_t split = 0;
  std::optional<std::u16string> commentFile;
  Args rest;
};

int Usage(CliContext& context, std::u16string_view problem) {
  context.console.Err(std::u16string(problem) + u"\r\n\r\nAufruf:\r\n" + std::u16string(kArchiveUsage));
  return kExitUsage;
}

// Parses the options in front of the positional arguments; nullopt after a usage message.
std::optional<Options> Parse(const Args& args, CliContext& context, bool forCreate) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::u16string& a = args[i];
    bool takesValue =
        a == u"--password" || (forCreate && (a == u"--level" || a == u"--split" || a == u"--comment-file"));
    if (!takesValue) {
      if (a.starts_with(u"--")) {
        Usage(context, u"Unbekannte Option: " + a);
        return std::nullopt;
      }
      o.rest.push_back(a);
      continue;
    }
    if (i + 1 >= args.size()) {
      Usage(context, u"Der Option " + a + u" fehlt ihr Wert.");
      return std::nullopt;
    }
    const std::u16string& value = args[++i];
    if (a == u"--password") {
      o.password = value;
    } else if (a == u"--comment-file") {
      o.commentFile = value;
    } else if (a == u"--level") {
      // The level must parse as an integer from 0 to 9. "10" or "x" gives a usage message.
      auto level = text::ParseInt(value);
      if (!level || *level < 0 || *level > 9) {
        Usage(context, u"Die Kompressionsstufe muss zwischen 0 und 9 liegen: " + value);
        return std::nullopt;
      }
      o.level = *level;
    } else {
      // Any positive 64-bit byte count is accepted, and it goes unchanged into
      // WriterOptions::volumeSize.
      auto split = text::ParseInt64(value);
      if (!split || *split <= 0) {
        Usage(context, u"Ungültige Volumengröße: " + value);
        return std::nullopt;
      }
      o.split = static_cast<uint64_t>(*split);
    }
  }
  return o;
}

// Reports every failed file and goes on with the next one (the engine ends the run by itself when
// the archive cannot be written), and tells the leftovers it removed.
class ConsoleEvents : public archive::ArchiveEvents {
 public:
  ConsoleEvents(platform::Console& console, char16_t decimalSeparator)
      : console_(console), progress_(console, decimalSeparator) {}
  bool OnProgress(const archive::Progress& progress) override {
    progress_.Update(progress.name, progress.done, progress.total);
    return true;
  }
  // Answering Skip lets the run go on with the next file; the count later turns the exit code into
  // kExitFailed.
  archive::FailureAnswer OnFileFailure(const archive::ArchiveError& error) override {
    Tell(error);
    ++failures;
    return archive::FailureAnswer::Skip;
  }
  void OnLeftoverRemoved(std::u16string_view path) override {
    console_.Err(u"Hinweis: " + archive::LeftoverRemovedText(path) + u"\r\n");
  }
  void Tell(const archive::ArchiveError& error) {
    lastTold_ = Line(error);
    console_.Err(lastTold_);
  }
  // The error that ended the run, unless it was just told: a failure to write the archive itself
  // reaches OnFileFailure before it ends the run.
  void TellEnd(const archive::ArchiveError& error) {
    if (Line(error) != lastTold_) Tell(error);
  }
  int failures = 0;

 private:
  static std::u16string Line(const archive::ArchiveError& error) {
    return u"Fehler: " + archive::Describe(error) + u"\r\n";
  }
  platform::Console& console_;
  ProgressLine progress_;
  std::u16string lastTold_;
};

// The password in the code page; nullopt (told) when it cannot be converted whole.
std::optional<std::string> PasswordOf(const Options& o, CliContext& context) {
  // Without --password this gives an empty string, which is then set as the password.
  return o.password ? PasswordArgument(context, *o.password) : std::string();
}

// Trailing separators are stripped, except for a one-character path. An existing folder becomes
// its parent as base with the mask "name\*.*", searched recursively and stored relative. Anything
// else is taken as a file name or mask in its folder, not recursive, and stored by name only.
archive::FileSelection SelectionFor(CliContext& context, const std::u16string& path) {
  archive::FileSelection s;
  s.recursive = true;
  std::u16string trimmed = path;
  while (trimmed.size() > 1 && (trimmed.back() == u'\\' || trimmed.back() == u'/')) trimmed.pop_back();
  if (context.platform.files.FolderExists(trimmed)) {
    s.baseFolder = std::u16string(archive::FolderPart(trimmed));
    s.masks = {std::u16string(archive::BareName(trimmed)) + u"\\*.*"};
    s.storeMode = archive::StoreMode::Relative;
  } else {
    s.baseFolder = std::u16string(archive::FolderPart(trimmed));
    s.masks = {std::u16string(archive::BareName(trimmed))};
    s.recursive = false;
    s.storeMode = archive::StoreMode::NameOnly;
  }
  return s;
}

// rest[0] is the archive and every later argument a path to add. The writer exists before the
// comment file is read.
int Create(const Options& o, CliContext& context, ConsoleEvents& events) {
  if (o.rest.size() < 2)
    return Usage(context, u"archive create braucht ein Archiv und mindestens einen Pfad.");
  const std::optional<std::string> password = PasswordOf(o, context);
  if (!password) return kExitFailed;
  archive::WriterOptions options;
  options.level = o.level;
  options.password = *password;
  options.volumeSize = o.split;
  archive::ZipWriter writer(archive::ArchivePorts::Of(context.platform), o.rest[0], options, &events);
  if (o.commentFile) {
    std::string comment;
    if (context.platform.files.ReadAll(*o.commentFile, comment) != 0) {
      context.console.Err(u"Die Kommentardatei kann nicht gelesen werden: " + *o.commentFile + u"\r\n");
      return kExitFailed;
    }
    writer.SetComment(comment);
  }
  size_t stored = 0;
  for (size_t i = 1; i < o.rest.size(); ++i) {
    archive::AddResult result = writer.AddFiles(SelectionFor(context, o.rest[i]));
    // A path that neither stored nor skipped anything counts as a failure, but the remaining paths
    // are still added.
    if (result.stored + result.skipped == 0) {
      context.console.Err(u"Keine Datei gefunden: " + o.rest[i] + u"\r\n");
      ++events.failures;
    }
    stored += result.stored;
  }
  // Volume count and archive size are read only after Close.
  writer.Close();
  context.console.Out(text::FromAscii(std::to_string(stored)) + u" Dateien gesichert, " +
                      text::FromAscii(std::to_string(writer.VolumeCount())) + u" Sicherungsdatei(en), " +
                      text::FromAscii(std::to_string(writer.ArchiveSize())) + u" Bytes.\r\n");
  return events.failures == 0 ? kExitOk : kExitFailed;
}

// Right-aligns with spaces: 42 at width 12 gives ten spaces and "42". Longer numbers are not cut.
std::u16string Padded(uint64_t value, size_t width) {
  std::u16string s = text::FromAscii(std::to_string(value));
  while (s.size() < width) s.insert(s.begin(), u' ');
  return s;
}

// Unpacks the DOS date and time bit fields: day in bits 0 to 4, month in 5 to 8, year from 1980
// upward in bits 9 and up, hour in bits 11 and up, minute in bits 5 to 10. Seconds are dropped. A
// time of 0x6000 prints as 12:00.
std::u16string Stamp(const archive::EntryInfo& e) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%02d.%02d.%04d %02d:%02d", e.dosDate & 31, (e.dosDate >> 5) & 15,
                1980 + (e.dosDate >> 9), e.dosTime >> 11, (e.dosTime >> 5) & 63);
  return text::FromAscii(buffer);
}

int List(archive::ZipReader& reader, CliContext& context) {
  // The column headers line up with the two width-12 fields that Padded produces.
  std::u16string out = u"       Größe     gepackt  Datum            Name\r\n";
  for (const auto& e : reader.Entries()) {
    out += Padded(e.size, 12) + Padded(e.compressedSize, 12) + u"  " + Stamp(e) + u" " +
           text::Visible(e.name, std::u16string_view::npos) + (e.encrypted ? u"  (verschlüsselt)" : u"") +
           u"\r\n";
  }
  out += text::FromAscii(std::to_string(reader.Entries().size())) + u" Einträge in " +
         text::FromAscii(std::to_string(reader.VolumeCount())) + u" Sicherungsdatei(en).\r\n";
  context.console.Out(out);
  return kExitOk;
}

// Missing and Wrong both return false with different messages; Wrong leaves the switch and gets
// the message after it.
bool PasswordFits(archive::ZipReader& reader, CliContext& context) {
  switch (reader.CheckPasswordStatus()) {
    case archive::PasswordStatus::Fits:
      return true;
    case archive::PasswordStatus::Missing:
      context.console.Err(
          u"Das Archiv ist verschlüsselt. Bitte geben Sie das Passwort mit --password an.\r\n");
      return false;
    case archive::PasswordStatus::Wrong:
      break;
  }
  context.console.Err(u"Das angegebene Passwort ist nicht korrekt!\r\n");
  return false;
}

int Test(archive::ZipReader& reader, CliContext& context) {
  if (!PasswordFits(reader, context)) return kExitFailed;
  archive::OperationResult result = reader.Test();
  if (!result.ok()) {
    context.console.Err(text::FromAscii(std::to_string(result.failures.size())) +
                        u" Einträge sind defekt.\r\n");
    return kExitFailed;
  }
  context.console.Out(u"Alles in Ordnung. Die Sicherungsdatei ist fehlerfrei! (" +
                      text::FromAscii(std::to_string(result.done)) + u" Dateien geprüft)\r\n");
  return kExitOk;
}

// Masks after the target folder are optional. Without them options.masks stays empty.
int Extract(archive::ZipReader& reader, const Options& o, CliContext& context) {
  if (o.rest.size() < 2) return Usage(context, u"archive extract braucht ein Archiv und einen Zielordner.");
  if (!PasswordFits(reader, context)) return kExitFailed;
  archive::ExtractOptions options;
  options.baseFolder = o.rest[1];
  if (o.rest.size() > 2) options.masks.assign(o.rest.begin() + 2, o.rest.end());
  // Data files are stored with their drive ("C:\Users\..."): they go below the folder without it.
  options.nameHook = [](const archive::EntryInfo&, archive::ExtractTarget& target) {
    if (archive::HasDrive(target.relative)) target.relative = archive::WithoutDrive(target.relative);
    // Returning true keeps every entry; the hook only rewrites its relative path.
    return true;
  };
  archive::OperationResult result = reader.Extract(options);
  context.console.Out(text::FromAscii(std::to_string(result.done)) + u" Dateien entpackt.\r\n");
  return result.ok() ? kExitOk : kExitFailed;
}

// Volumes that cannot be opened are told through the events before the verb runs. Listing, testing
// and extracting still go on with what is there.
int Read(const std::u16string& verb, const Options& o, CliContext& context, ConsoleEvents& events) {
  if (o.rest.empty()) return Usage(context, u"Es fehlt das Archiv.");
  const std::optional<std::string> password = PasswordOf(o, context);
  if (!password) return kExitFailed;
  archive::ZipReader reader(archive::ArchivePorts::Of(context.platform), o.rest[0], &events);
  reader.SetPassword(*password);
  // A split set without one of its volumes: what does not need it is still listed and read.
  std::vector<archive::ArchiveError> unavailable = reader.UnavailableVolumes();
  for (const auto& volume : unavailable) events.Tell(volume);
  int exit = verb == u"list"   ? List(reader, context)
             : verb == u"test" ? Test(reader, context)
                               : Extract(reader, o, context);
  // Any unavailable volume raises the exit code to kExitFailed, unless the verb's own code is
  // already larger.
  return unavailable.empty() ? exit : std::max(exit, kExitFailed);
}

}  // namespace

int RunArchive(const Args& args, CliContext& context) {
  if (args.empty()) return Usage(context, u"Es fehlt der Unterbefehl.");
  const std::u16string& verb = args[0];
  bool create = verb == u"create";
  if (!create && verb != u"list" && verb != u"test" && verb != u"extract") {
    return Usage(context, u"Unbekannter Unterbefehl: " + verb);
  }
  // Parse sees only the arguments after the verb.
  auto options = Parse(Args(args.begin() + 1, args.end()), context, create);
  if (!options) return kExitUsage;
  // The locale's decimal separator is passed to the progress line.
  ConsoleEvents events(context.console, context.platform.locale.DecimalSeparator());
  try {
    return create ? Create(*options, context, events) : Read(verb, *options, context, events);
  } catch (const archive::ArchiveError& e) {
    events.TellEnd(e);
    // This note is added only for create.
    if (create)
      context.console.Err(
          u"Das Archiv wurde nicht angelegt; eine vorhandene Datei dieses Namens bleibt "
          u"unverändert.\r\n");
    return kExitFailed;
  }
}

}  // namespace zn::cli
