/*
 * Keeps an INI file as a vector of parsed lines, each with its raw text plus a kind, a name and a
 * value, so Text writes untouched lines back exactly. The constructor splits on LF and drops a CR
 * before it, and ParseLine classifies each line. Lookups go through Body, which finds the first
 * header with the section name and the lines up to the next header, and FindKey, which searches
 * that range. Set, DeleteKey and EraseSection edit the vector at those indexes, so indexes from
 * one lookup are stale after any insert or erase.
 */
#include "foundation/IniText.h"

#include "text/Case.h"
#include "text/Trim.h"

namespace zn::foundation {

namespace {

// A line break inside a key or value would start a new line of the file: it becomes a blank.
std::u16string OneLine(std::u16string_view text) {
  std::u16string line(text);
  for (auto& c : line) {
    if (c == u'\r' || c == u'\n') c = u' ';
  }
  return line;
}

std::u16string Unquote(std::u16string value) {
  if (value.size() >= 2 && value.front() == u'"' && value.back() == u'"') return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

IniText::IniText(std::u16string_view text) {
  size_t start = 0;
  // Using < means a final line break adds no empty last line: "a\r\n" gives one line, and Text
  // writes it back as "a\r\n".
  while (start < text.size()) {
    size_t end = text.find(u'\n', start);
    if (end == std::u16string_view::npos) end = text.size();
    std::u16string_view raw = text.substr(start, end - start);
    if (!raw.empty() && raw.back() == u'\r') raw.remove_suffix(1);
    lines_.push_back(ParseLine(raw));
    start = end + 1;
  }
}

IniText::Line IniText::ParseLine(std::u16string_view raw) {
  Line line;
  line.raw = raw;
  std::u16string trimmed = text::Trim(raw);
  // Blank lines and lines starting with ';' or '#' stay Other, so lookups never see them.
  if (trimmed.empty() || trimmed[0] == u';' || trimmed[0] == u'#') return line;
  if (trimmed[0] == u'[') {
    size_t close = trimmed.find(u']');
    line.kind = Kind::Section;
    // A header with no ']' takes the rest of the line as its name: "[Mail" gives "Mail".
    line.name = text::Trim(trimmed.substr(1, close == std::u16string::npos ? std::u16string::npos : close - 1));
    return line;
  }
  size_t equals = trimmed.find(u'=');
  // A line with no '=' stays Other and is ignored by Get, Keys and Entries.
  if (equals == std::u16string::npos) return line;
  line.kind = Kind::Entry;
  line.name = text::Trim(trimmed.substr(0, equals));
  // The value is trimmed before unquoting: key = "a b" gives a b.
  line.value = Unquote(text::Trim(trimmed.substr(equals + 1)));
  return line;
}

std::u16string IniText::Text() const {
  std::u16string out;
  for (const auto& line : lines_) {
    out += line.raw;
    out += u"\r\n";
  }
  return out;
}

std::optional<std::pair<size_t, size_t>> IniText::Body(std::u16string_view section) const {
  for (size_t i = 0; i < lines_.size(); ++i) {
    // Only the first section with a given name is used; keys in a later duplicate section cannot
    // be reached.
    if (lines_[i].kind != Kind::Section || !text::EqualsNoCase(lines_[i].name, section)) continue;
    size_t end = i + 1;
    while (end < lines_.size() && lines_[end].kind != Kind::Section) ++end;
    // The range leaves out the header line itself; an empty section gives (i + 1, i + 1).
    return std::make_pair(i + 1, end);
  }
  return std::nullopt;
}

std::optional<size_t> IniText::FindKey(std::u16string_view section, std::u16string_view key) const {
  auto body = Body(section);
  if (!body) return std::nullopt;
  std::u16string wanted = text::Trim(key);
  for (size_t i = body->first; i < body->second; ++i) {
    if (lines_[i].kind == Kind::Entry && text::EqualsNoCase(lines_[i].name, wanted)) return i;
  }
  return std::nullopt;
}

std::optional<std::u16string> IniText::Get(std::u16string_view section, std::u16string_view key) const {
  auto at = FindKey(section, key);
  if (!at) return std::nullopt;
  return lines_[*at].value;
}

void IniText::Set(std::u16string_view section, std::u16string_view key, std::u16string_view value) {
  std::u16string name = text::Trim(OneLine(key));
  if (auto at = FindKey(section, name)) {
    // The line is rebuilt from the key name already stored, so its spelling is kept, but the old
    // spacing around '=' is lost.
    lines_[*at] = ParseLine(lines_[*at].name + u"=" + OneLine(value));
    return;
  }
  auto body = Body(section);
  if (!body) {
    // A new section goes at the end of the file, and its empty body sits right after the header.
    lines_.push_back(ParseLine(u"[" + OneLine(section) + u"]"));
    body = std::make_pair(lines_.size(), lines_.size());
  }
  // After the last line of the section that is not blank, so that a blank line before the next
  // section stays where it is.
  size_t insert = body->second;
  while (insert > body->first && text::Trim(lines_[insert - 1].raw).empty()) --insert;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insert), ParseLine(name + u"=" + OneLine(value)));
}

bool IniText::DeleteKey(std::u16string_view section, std::u16string_view key) {
  auto at = FindKey(section, key);
  if (!at) return false;
  // Only the first matching key is removed; a duplicate key further down then becomes the one Get
  // finds.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(*at));
  return true;
}

bool IniText::EraseSection(std::u16string_view section) {
  auto body = Body(section);
  if (!body) return false;
  // The erase starts at the header, one line before the body, and runs up to the next header.
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(body->first - 1),
               lines_.begin() + static_cast<std::ptrdiff_t>(body->second));
  return true;
}

std::vector<std::u16string> IniText::Keys(std::u16string_view section) const {
  std::vector<std::u16string> keys;
  for (const auto& [key, value] : Entries(section)) keys.push_back(key);
  return keys;
}

std::vector<std::pair<std::u16string, std::u16string>> IniText::Entries(std::u16string_view section) const {
  std::vector<std::pair<std::u16string, std::u16string>> entries;
  auto body = Body(section);
  if (!body) return entries;
  for (size_t i = body->first; i < body->second; ++i) {
    if (lines_[i].kind == Kind::Entry) entries.emplace_back(lines_[i].name, lines_[i].value);
  }
  return entries;
}

std::vector<std::u16string> IniText::Sections() const {
  std::vector<std::u16string> names;
  for (const auto& line : lines_) {
    if (line.kind == Kind::Section) names.push_back(line.name);
  }
  return names;
}

// Line breaks become blanks, so the text stays exactly one line.
void IniText::AppendLine(std::u16string_view line) { lines_.push_back(ParseLine(OneLine(line))); }

}  // namespace zn::foundation
