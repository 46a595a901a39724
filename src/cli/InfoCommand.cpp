#include "cli/InfoCommand.h"

#include "archive/ArchiveError.h"
#include "archive/ZipReader.h"
#include "backup/ArchiveMetadata.h"

namespace zn::cli {

namespace {

// A decoded value may hold line breaks (a comment typed with them); they must not start lines
// of their own in the output.
std::u16string OnOneLine(std::u16string value) {
  for (char16_t& c : value) {
    if (c == u'\r' || c == u'\n') c = u' ';
  }
  return value;
}

// The comment's lines with every value decoded; section headers and blank lines as they are.
std::u16string DecodedComment(std::u16string_view comment) {
  std::u16string out;
  size_t start = 0;
  while (start < comment.size()) {
    size_t end = comment.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) end = comment.size();
    std::u16string_view line = comment.substr(start, end - start);
    size_t equals = line.find(u'=');
    if (equals == std::u16string_view::npos || line.starts_with(u'[')) {
      out += line;
    } else {
      out += std::u16string(line.substr(0, equals + 1)) +
             OnOneLine(backup::DecodeCommentText(line.substr(equals + 1)));
    }
    out += u"\r\n";
    start = end + (comment.substr(end).starts_with(u"\r\n") ? 2 : 1);
  }
  return out;
}

}  // namespace

int RunInfoCommand(const Args& args, CliContext& context) {
  if (args.size() != 1 || args[0].starts_with(u"--")) {
    context.console.Err(u"Aufruf:\r\n" + std::u16string(kInfoUsage));
    return kExitUsage;
  }
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(context.platform), args[0]);
    std::u16string comment = context.platform.codePage.Decode(reader.Comment());
    if (backup::ReadCommentValue(comment, u"Zentrova", u"Version").empty()) {
      context.console.Err(u"Die Datei " + args[0] + u" enthält keine Sicherungsinformationen.\r\n");
      return kExitFailed;
    }
    context.console.Out(DecodedComment(comment));
    return kExitOk;
  } catch (const archive::ArchiveError& e) {
    std::u16string reason = e.message();
    if (!e.fileName().empty()) reason += u" (" + e.fileName() + u")";
    context.console.Err(u"Fehler: " + reason + u"\r\n");
    return kExitFailed;
  }
}

}  // namespace zn::cli
