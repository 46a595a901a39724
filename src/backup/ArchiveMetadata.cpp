#include "backup/ArchiveMetadata.h"

#include "foundation/DateFormat.h"
#include "text/Case.h"
#include "text/Lines.h"
#include "text/Numbers.h"

namespace zn::backup {

namespace {

constexpr std::u16string_view kEscape = u"&#;";
constexpr char kHexDigits[] = "0123456789ABCDEF";

bool NeedsEscape(std::u16string_view text, size_t i, bool freeText) {
  char16_t c = text[i];
  if (c == u'\r' || c == u'\n' || c == u'\0') return true;
  if (freeText && c == u'[') return true;
  return c == u'&' && text.substr(i, kEscape.size()) == kEscape;
}

void AppendEscape(std::string& out, char16_t c) {
  out += "&#;";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(c >> shift) & 15];
}

// The code unit's bytes when it survives the round trip through the code page.
bool EncodeUnit(const platform::CodePage& codePage, char16_t c, std::string& bytes) {
  bool lossless = false;
  std::u16string_view unit(&c, 1);
  bytes = codePage.Encode(unit, &lossless);
  return lossless && codePage.Decode(bytes) == unit;
}

int HexValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

// The code unit of the four hex digits at text[at], or -1.
int EscapedUnit(std::u16string_view text, size_t at) {
  if (text.size() - at < 4) return -1;
  int value = 0;
  for (size_t i = at; i < at + 4; ++i) {
    int digit = HexValue(text[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// freeText: also "[", so that typed text can never look like a section header to the readers'
// lookup, which finds a header anywhere in a line.
std::string Encode(const platform::CodePage& codePage, std::u16string_view text, bool freeText) {
  std::string out;
  std::string bytes;
  for (size_t i = 0; i < text.size(); ++i) {
    if (!NeedsEscape(text, i, freeText) && EncodeUnit(codePage, text[i], bytes)) {
      out += bytes;
    } else {
      AppendEscape(out, text[i]);
    }
  }
  return out;
}

std::u16string Bracketed(std::u16string_view section) {
  std::u16string header;
  header.reserve(section.size() + 2);
  header += u'[';
  header += section;
  header += u']';
  return header;
}

// Writes the comment's lines; every value through EncodeCommentText.
class CommentWriter {
 public:
  explicit CommentWriter(const platform::CodePage& codePage) : codePage_(codePage) {}
  void Section(std::u16string_view name) { Line(Bracketed(name)); }
  void Value(std::u16string_view key, std::u16string_view value) {
    out_ += EncodeCommentText(codePage_, key);
    out_ += '=';
    out_ += EncodeCommentText(codePage_, value);
    out_ += "\r\n";
  }
  void Value(std::u16string_view key, int64_t value) { Value(key, text::IntText(value)); }
  void FreeText(std::u16string_view key, std::u16string_view value) {
    out_ += EncodeCommentText(codePage_, key);
    out_ += '=';
    out_ += Encode(codePage_, value, true);
    out_ += "\r\n";
  }
  void Empty() { out_ += "\r\n"; }
  std::string Text() && { return std::move(out_); }

 private:
  void Line(std::u16string_view line) {
    out_ += EncodeCommentText(codePage_, line);
    out_ += "\r\n";
  }
  const platform::CodePage& codePage_;
  std::string out_;
};

void WriteHead(CommentWriter& w, const CommentInput& in) {
  w.Section(u"Zentrova");
  w.Value(u"Version", in.versionText);
  w.Value(u"VerBackupFile", in.layoutVersion);
  w.Value(u"1x1", in.oneToOne ? 1 : 0);
  w.Empty();
  w.Section(u"Office");
  w.Value(u"Version", in.outlookVersion);
  w.Value(u"Bit", in.bitness);
  w.Value(u"Username", in.userName);
  w.Value(u"UserProfile", in.profile);
  w.Empty();
  w.Section(u"Browser");
  w.Value(u"Opera", in.operaVersion);
  w.Empty();
  w.Section(u"BackupInfo");
  w.Value(u"Date", foundation::FormatDateDMY(in.date));
  w.FreeText(u"Comment", in.comment);
  w.Empty();
  w.Section(u"UserPaths");
  w.Value(u"UserFolder", in.userFolder);
  w.Value(u"ShellAppDataFolder", in.appDataFolder);
  w.Value(u"ShellLocalAppDataFolder", in.localAppDataFolder);
  w.Value(u"MyDocsFolder", in.documentsFolder);
  w.Empty();
}

void WriteFiles(CommentWriter& w, const CommentInput& in) {
  w.Section(u"DataFiles");
  w.Value(u"allDatafiles", in.allDataFiles ? 1 : 0);
  w.Value(u"noOSTfiles", in.noOstFiles ? 1 : 0);
  for (const CommentDataFile& file : in.dataFiles) w.Value(u"OutlookPST" + text::IntText(file.n), file.path);
  w.Empty();
  w.Section(u"mlinkFiles");
  for (size_t i = 0; i < in.links.size(); ++i) {
    w.Value(u"mLinkFile" + text::IntText(static_cast<int64_t>(i)),
            in.links[i].target + u">" + in.links[i].link);
  }
  if (!in.autoArchiveFile.empty()) {
    w.Empty();
    w.Section(u"ArchivFile");
    w.Value(u"ArchivPST", in.autoArchiveFile);
  }
  for (size_t i = 0; i < in.firefoxProfiles.size(); ++i) {
    w.Empty();
    w.Section(u"Profile" + text::IntText(static_cast<int64_t>(i)));
    w.Value(u"Name", in.firefoxProfiles[i].name);
    w.Value(u"Path", in.firefoxProfiles[i].path);
  }
}

void WriteStatuses(CommentWriter& w, const CommentInput& in) {
  w.Empty();
  w.Section(u"ZNTPrefs");
  for (std::u16string_view key : StatusKeys(in.edgeChromium)) {
    auto found = in.statuses.find(key);
    ElementStatus status = found == in.statuses.end() ? ElementStatus::NotSaved : found->second;
    w.Value(key, static_cast<int>(status));
  }
}

}  // namespace

std::u16string_view EdgeStatusKey(bool edgeChromium) {
  return edgeChromium ? u"EdgeChrome" : u"Edge";
}

std::vector<std::u16string_view> StatusKeys(bool edgeChromium) {
  std::vector<std::u16string_view> keys(kStatusKeys.begin(), kStatusKeys.end());
  keys[kEdgeStatusSlot] = EdgeStatusKey(edgeChromium);
  return keys;
}

ElementStatus FilterStatus(int outlookVersion, size_t savedDataFiles) {
  return outlookVersion > 9 && savedDataFiles > 0 ? ElementStatus::Saved : ElementStatus::NotSaved;
}

ElementStatus CatsStatus(int outlookVersion, size_t savedDataFiles, ElementStatus registryStatus) {
  if (outlookVersion <= 11) return registryStatus;
  return savedDataFiles > 0 ? ElementStatus::Saved : ElementStatus::NotSaved;
}

ElementStatus ToolbarStatus(int toolbarPicture, bool lineShown) {
  return toolbarPicture > 0 && lineShown ? ElementStatus::Saved : ElementStatus::NotSaved;
}

std::string EncodeCommentText(const platform::CodePage& codePage, std::u16string_view text) {
  return Encode(codePage, text, false);
}

std::u16string DecodeCommentText(const platform::CodePage& codePage, std::string_view bytes) {
  return DecodeCommentText(codePage.Decode(bytes));
}

std::u16string DecodeCommentText(std::u16string_view text) {
  std::u16string out;
  size_t i = 0;
  while (i < text.size()) {
    size_t at = text.find(kEscape, i);
    if (at == std::u16string_view::npos) break;
    int unit = EscapedUnit(text, at + kEscape.size());
    size_t next = at + kEscape.size();
    out.append(text.substr(i, at - i));
    if (unit < 0) {
      out.append(kEscape);
    } else {
      out.push_back(static_cast<char16_t>(unit));
      next += 4;
    }
    i = next;
  }
  out.append(text.substr(i));
  return out;
}

std::u16string ReadCommentValue(std::u16string_view comment, std::u16string_view section,
                                std::u16string_view key) {
  std::vector<std::u16string_view> lines = text::SplitLines(comment);
  std::u16string header = Bracketed(section);
  std::u16string prefix = std::u16string(key) + u"=";
  size_t i = 0;
  while (i < lines.size() && text::FindNoCase(lines[i], header) == std::u16string_view::npos) ++i;
  for (++i; i < lines.size(); ++i) {
    if (text::StartsWithNoCase(lines[i], prefix)) return std::u16string(lines[i].substr(prefix.size()));
  }
  return {};
}

std::string BuildComment(const platform::CodePage& codePage, const CommentInput& input) {
  CommentWriter writer(codePage);
  WriteHead(writer, input);
  WriteFiles(writer, input);
  WriteStatuses(writer, input);
  return std::move(writer).Text();
}

}  // namespace zn::backup
