/*
 * Turns the decoded text of a registry file into calls on a RegFileSink, in file order. Run skips
 * blank and comment lines, takes the first other line as the header and sets the form from it. It
 * then joins each hex list continued by trailing backslashes into one logical line and hands that
 * line to Line. Line sends key lines to KeyLine and value lines to ValueLine, which reads the
 * name, the equals sign and the data with a Cursor. The parser keeps the form, the line number for
 * messages and whether a key has been seen. The first unreadable line raises through SyntaxError,
 * and sink calls made before it stay.
 */
#include "foundation/regfile/RegFileParser.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/RegFileForm.h"
#include "foundation/regfile/RegQuotedText.h"
#include "foundation/regfile/RegRootNames.h"
#include "foundation/regfile/RegTextData.h"
#include "text/Case.h"
#include "text/Lines.h"
#include "text/Numbers.h"
#include "text/Trim.h"
#include "text/Visible.h"

namespace zn::foundation {

namespace {

using namespace platform;

// How much of an offending line a message quotes.
constexpr size_t kQuotedLineLimit = 200;

bool IsBlank(char16_t c) {
  return c == u' ' || c == u'\t';
}

// -1 marks a character that is not a hex digit, so callers test for >= 0.
int HexDigit(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// A cursor over one logical line.
struct Cursor {
  // s is one logical line after trimming and joining, and pos is the index of the next character
  // to read.
  std::u16string_view s;
  size_t pos = 0;

  bool AtEnd() const { return pos == s.size(); }
  bool Take(char16_t c) {
    if (AtEnd() || s[pos] != c) return false;
    ++pos;
    return true;
  }
  void SkipBlanks() {
    while (!AtEnd() && IsBlank(s[pos])) ++pos;
  }
  // Blanks and the backslashes left from joined lines may stand between hex items.
  void SkipFiller() {
    while (!AtEnd() && (IsBlank(s[pos]) || s[pos] == u'\\')) ++pos;
  }
  // Up to maxDigits hexadecimal digits, at least one.
  std::optional<uint32_t> Hex(size_t maxDigits) {
    uint32_t value = 0;
    size_t digits = 0;
    for (int d; !AtEnd() && digits < maxDigits && (d = HexDigit(s[pos])) >= 0; ++pos, ++digits) {
      value = value << 4 | static_cast<uint32_t>(d);
    }
    // A hex digit right after the limit makes the number too long. With maxDigits 2, "123" fails
    // instead of reading 0x12 and leaving the 3 behind.
    if (digits == 0 || (!AtEnd() && HexDigit(s[pos]) >= 0)) return std::nullopt;
    return value;
  }
  std::u16string_view Word() {
    size_t start = pos;
    while (!AtEnd() && !IsBlank(s[pos]) && s[pos] != u'(' && s[pos] != u':') ++pos;
    return s.substr(start, pos - start);
  }
};

std::optional<std::vector<uint8_t>> HexList(Cursor& c) {
  std::vector<uint8_t> bytes;
  c.SkipFiller();
  while (!c.AtEnd()) {
    auto byte = c.Hex(2);
    if (!byte) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(*byte));
    c.SkipFiller();
    if (c.AtEnd()) break;
    if (!c.Take(u',')) return std::nullopt;
    c.SkipFiller();
    if (c.AtEnd()) return std::nullopt;  // a list does not end in a comma
  }
  return bytes;
}

class Parser {
 public:
  Parser(std::u16string_view fileName, const CodePage& codePage, RegFileSink& sink)
      : fileName_(fileName), codePage_(codePage), sink_(sink) {}

  void Run(std::u16string_view text);

 private:
  void Line(std::u16string_view line);
  bool KeyLine(std::u16string_view line);
  bool ValueLine(std::u16string_view line);
  std::optional<RegValue> Data(Cursor& c);
  std::optional<RegValue> HexData(Cursor& c);
  [[noreturn]] void SyntaxError(std::u16string_view line) const;

  std::u16string_view fileName_;
  const CodePage& codePage_;
  RegFileSink& sink_;
  RegFileForm form_ = RegFileForm::Regedit4;
  size_t lineNumber_ = 0;
  bool inKey_ = false;
};

void Parser::Run(std::u16string_view text) {
  std::vector<std::u16string_view> lines = zn::text::SplitLines(text);
  // Blank and comment lines before the header are skipped. A file with nothing else has an empty
  // header and fails as missing its REGEDIT4 line.
  size_t i = 0;
  while (i < lines.size()) {
    std::u16string line = text::Trim(lines[i]);
    if (!line.empty() && line[0] != u';') break;
    ++i;
  }
  const std::u16string header = i == lines.size() ? std::u16string() : text::Trim(lines[i]);
  // The trimmed header must match exactly, so case matters.
  if (header == kVersion5Header) {
    form_ = RegFileForm::Version5;
  } else if (header != kRegedit4Header) {
    throw ERegistryException(u"Bad file format.  Missing REGEDIT4 in first line.");
  }
  for (++i; i < lines.size();) {
    // One-based number of the first physical line of the logical line, as quoted in messages.
    lineNumber_ = i + 1;
    std::u16string line = text::Trim(lines[i++]);
    // A hex list goes on in the next line after a trailing backslash.
    while (!line.empty() && line.back() == u'\\' && line[0] != u';') {
      if (i == lines.size()) SyntaxError(line);  // the file ends inside the list
      std::u16string next = text::Trim(lines[i]);
      // When the next line opens a new value or key, joining stops and the current line is read as
      // it stands, so the entry that follows is not lost.
      if (!next.empty() && (next[0] == u'"' || next[0] == u'[')) break;
      line.pop_back();
      // Both halves are trimmed, so "01,\" followed by "  02" joins to "01,02".
      line += next;
      ++i;
    }
    Line(line);
  }
}

void Parser::Line(std::u16string_view line) {
  if (line.empty() || line[0] == u';') return;
  // Only '[', '"' and '@' can open a readable line; anything else, such as a bare word, is a
  // syntax error.
  bool ok = line[0] == u'[' ? KeyLine(line) : (line[0] == u'"' || line[0] == u'@') && ValueLine(line);
  if (!ok) SyntaxError(line);
}

bool Parser::KeyLine(std::u16string_view line) {
  if (line.size() < 2 || line.back() != u']') return false;
  // "[HKEY_CURRENT_USER\Software]" gives the root name before the first backslash and the path
  // "Software" after it.
  std::u16string_view inside = line.substr(1, line.size() - 2);
  size_t slash = inside.find(u'\\');
  // A path of backslashes alone would name the root itself.
  if (slash == std::u16string_view::npos ||
      inside.find_first_not_of(u'\\', slash) == std::u16string_view::npos) {
    return false;
  }
  // Root names are compared exactly, so "hkey_current_user" is rejected.
  auto root = RootFromName(inside.substr(0, slash));
  if (!root) return false;
  sink_.Key(*root, inside.substr(slash + 1));
  inKey_ = true;
  return true;
}

bool Parser::ValueLine(std::u16string_view line) {
  // Values before the first key line have no key to go to.
  if (!inKey_) return false;
  // "@" stands for the unnamed value and leaves the name empty. A quoted name is read as a name,
  // so an unknown escape keeps its backslash.
  Cursor c{line};
  std::u16string name;
  if (!c.Take(u'@')) {
    auto quoted = UnquoteRegText(line, c.pos, QuotedKind::Name);
    if (!quoted) return false;
    name = std::move(*quoted);
  }
  c.SkipBlanks();
  // Blanks may stand on both sides of '='.
  if (!c.Take(u'=')) return false;
  c.SkipBlanks();
  auto value = Data(c);
  if (!value) return false;
  sink_.Value(name, *value);
  return true;
}

// Quoted string data must take the whole rest of the line. "dword:" takes one to eight hex digits:
// "dword:1" gives 1, and nine digits fail.
std::optional<RegValue> Parser::Data(Cursor& c) {
  if (!c.AtEnd() && c.s[c.pos] == u'"') {
    auto text = UnquoteRegText(c.s, c.pos, QuotedKind::Data);
    c.SkipBlanks();
    if (!text || !c.AtEnd()) return std::nullopt;
    return RegString(*text);
  }
  // Word stops at a blank, '(' or ':', so "hex(2):" yields "hex" and leaves the cursor on '('.
  // Words are compared without regard to case.
  std::u16string_view word = c.Word();
  if (text::EqualsNoCase(word, u"hex")) return HexData(c);
  if (!text::EqualsNoCase(word, u"dword")) return std::nullopt;
  c.SkipBlanks();
  if (!c.Take(u':')) return std::nullopt;
  c.SkipBlanks();
  auto number = c.Hex(8);
  if (!number || !c.AtEnd()) return std::nullopt;
  return RegDword(*number);
}

std::optional<RegValue> Parser::HexData(Cursor& c) {
  // "hex:" without a type gives binary data; "hex(7):" sets type 7 from up to eight hex digits.
  RegValue value{kRegBinary, {}};
  // The '(' must follow "hex" directly; with a blank between them, the colon test below fails.
  if (c.Take(u'(')) {
    auto type = c.Hex(8);
    if (!type || !c.Take(u')')) return std::nullopt;
    value.type = *type;
  }
  c.SkipBlanks();
  if (!c.Take(u':')) return std::nullopt;
  auto bytes = HexList(c);
  if (!bytes) return std::nullopt;
  value.data = std::move(*bytes);
  // Text in REGEDIT4 hex lists is 8-bit text in the code page: widen it to UTF-16. Version 5.00
  // lists hold the UTF-16LE bytes themselves.
  const bool isText = value.type == kRegSz || value.type == kRegExpandSz || value.type == kRegMultiSz;
  if (isText && form_ == RegFileForm::Regedit4) {
    // Under REGEDIT4, the bytes 41,42,00 are decoded through the code page and stored as their
    // UTF-16LE units, so three single-byte characters become six bytes.
    std::string_view narrow(reinterpret_cast<const char*>(value.data.data()), value.data.size());
    value.data = UnitBytes(codePage_.Decode(narrow));
  }
  return value;
}

void Parser::SyntaxError(std::u16string_view line) const {
  // Quotes at most kQuotedLineLimit characters of the logical line, made visible, together with
  // the number of its first physical line.
  throw ERegistryException(u"Syntax error in reg file " + std::u16string(fileName_) + u" at line " +
                           text::IntText(static_cast<int64_t>(lineNumber_)) + u" with string: " +
                           text::Visible(line, kQuotedLineLimit));
}

}  // namespace

void ParseRegFile(std::string_view bytes, std::u16string_view fileName, const CodePage& codePage,
                  RegFileSink& sink) {
  ParseRegText(DecodeRegFileBytes(bytes, codePage), fileName, codePage, sink);
}

void ParseRegText(std::u16string_view text, std::u16string_view fileName, const CodePage& codePage,
                  RegFileSink& sink) {
  // Each call gets a fresh Parser, so the form, the line count and the key state start over.
  Parser(fileName, codePage, sink).Run(text);
}

}  // namespace zn::foundation
