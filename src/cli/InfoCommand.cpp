#include "cli/InfoCommand.h"

#include <vector>

#include "archive/ArchiveError.h"
#include "archive/ZipReader.h"
#include "backup/ArchiveMetadata.h"
#include "text/Visible.h"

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
// Control characters the comment carries are shown escaped: they must not reach the console.
std::u16string DecodedComment(std::u16string_view comment) {
  std::u16string out;
  size_t start = 0;
  while (start < comment.size()) {
    size_t end = comment.find_first_of(u"\r\n", start);
    if (end == std::u16string_view::npos) end = comment.size();
    std::u16string_view line = comment.substr(start, end - start);
    size_t equals = line.find(u'=');
    std::u16string shown(line);
    if (equals != std::u16string_view::npos && !line.starts_with(u'[')) {
      shown = std::u16string(line.substr(0, equals + 1)) +
              OnOneLine(backup::DecodeCommentText(line.substr(equals + 1)));
    }
    out += text::Visible(shown, std::u16string_view::npos) + u"\r\n";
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
  auto tell = [&](const archive::ArchiveError& e) {
    context.console.Err(u"Fehler: " + archive::Describe(e) + u"\r\n");
  };
  try {
    archive::ZipReader reader(archive::ArchivePorts::Of(context.platform), args[0]);
    std::u16string comment = context.platform.codePage.Decode(reader.Comment());
    if (backup::ReadCommentValue(comment, u"Zentrova", u"Version").empty()) {
      context.console.Err(u"Die Datei " + args[0] + u" enthält keine Sicherungsinformationen.\r\n");
      return kExitFailed;
    }
    context.console.Out(DecodedComment(comment));
    // The comment sits in the last volume; a missing earlier one is named all the same.
    std::vector<archive::ArchiveError> unavailable = reader.UnavailableVolumes();
    for (const auto& volume : unavailable) tell(volume);
    return unavailable.empty() ? kExitOk : kExitFailed;
  } catch (const archive::ArchiveError& e) {
    tell(e);
    return kExitFailed;
  }
}

}  // namespace zn::cli
