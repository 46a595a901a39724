/*
 * Converts entry names between the backslash form callers use and the header bytes, and checks
 * names before they become paths on disk. Reading tries UTF-8 by flag bit 11, then a matching
 * Info-ZIP Unicode path field, then a UTF-8 guess, then code page 437. The path helpers split on
 * either separator and test each part against Windows naming rules.
 */
#include "archive/EntryName.h"

#include <zlib.h>

#include <array>

#include "archive/ZipFormat.h"
#include "text/Case.h"
#include "text/Utf.h"

namespace zn::archive {

namespace {

bool IsSeparator(char16_t c) {
  return c == u'\\' || c == u'/';
}

// Code page 437, bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kCp437High = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Bytes below 0x80 map to the same code unit; the rest index the table at b - 0x80, so each byte
// gives one code unit.
std::u16string FromCp437(std::string_view bytes) {
  std::u16string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    out.push_back(b < 0x80 ? static_cast<char16_t>(b) : kCp437High[b - 0x80]);
  }
  return out;
}

// Names of writers that leave flag bit 11 off although they store UTF-8 (Info-ZIP on Linux):
// multi-byte UTF-8 is practically never meaningful code page 437 text.
bool LooksLikeUtf8(std::string_view bytes) {
  // A lead byte fixes how many continuation bytes follow (110xxxxx one, 1110xxxx two, 11110xxx
  // three), and each must be 10xxxxxx within the string: C3 A9 passes, C3 41 fails. Pure ASCII
  // returns false and goes to code page 437, which maps it the same.
  bool multiByte = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) continue;
    size_t more = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : 0;
    // A stray continuation byte or a byte from 0xF8 up gives more 0; 0xC0 and 0xC1 could only
    // encode ASCII in two bytes.
    if (more == 0 || b == 0xC0 || b == 0xC1) return false;
    for (size_t k = 1; k <= more; ++k) {
      if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    }
    i += more;
    multiByte = true;
  }
  return multiByte;
}

std::u16string WithBackslashes(std::u16string name) {
  for (char16_t& c : name) {
    if (c == u'/') c = u'\\';
  }
  return name;
}

// Only the part before the first dot counts, uppercased and without trailing blanks, so "con.txt"
// and "Nul .log" both match; so do COM and LPT followed by one digit.
bool IsDeviceName(std::u16string_view part) {
  std::u16string base = text::Upper(part.substr(0, part.find(u'.')));
  while (!base.empty() && base.back() == u' ') base.pop_back();
  static constexpr std::u16string_view kDevices[] = {u"CON", u"PRN", u"AUX", u"NUL", u"CONIN$", u"CONOUT$"};
  for (auto device : kDevices) {
    if (base == device) return true;
  }
  return base.size() == 4 && (base.starts_with(u"COM") || base.starts_with(u"LPT")) && base[3] >= u'0' &&
         base[3] <= u'9';
}

bool IsBadPart(std::u16string_view part) {
  // part is never empty here, since SafeRelativePath skips empty parts before calling.
  if (part == u".." || part.back() == u'.' || part.back() == u' ') return true;
  for (char16_t c : part) {
    if (c < 0x20 || std::u16string_view(u"<>:\"|?*").find(c) != std::u16string_view::npos) return true;
  }
  return IsDeviceName(part);
}

}  // namespace

// utf8 is set when any code unit is 0x80 or above, so plain ASCII names go without flag bit 11;
// the bytes are UTF-8 with slashes either way.
HeaderName ToHeaderName(std::u16string_view name) {
  HeaderName result;
  for (char16_t c : name) {
    if (c >= 0x80) result.utf8 = true;
  }
  std::u16string slashed(name);
  for (char16_t& c : slashed) {
    if (c == u'\\') c = u'/';
  }
  result.bytes = text::ToUtf8(slashed);
  return result;
}

std::u16string FromHeaderName(std::string_view bytes, bool utf8Flag, std::string_view extra) {
  if (utf8Flag) return WithBackslashes(text::FromUtf8(bytes));
  zip::ExtraField unicode = zip::FindExtra(extra, zip::kExtraUnicodePath);
  // Used only with version 1 and at least one name byte after the 4-byte CRC; the CRC is taken
  // over the header's raw name bytes, and a field whose CRC differs is ignored.
  if (unicode.found && unicode.data.size() > 5 && unicode.data[0] == 1) {
    zip::Fields f(unicode.data.substr(1, 4));
    uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    if (f.U32() == crc) return WithBackslashes(text::FromUtf8(unicode.data.substr(5)));
  }
  return WithBackslashes(LooksLikeUtf8(bytes) ? text::FromUtf8(bytes) : FromCp437(bytes));
}

std::u16string_view BareName(std::u16string_view name) {
  // Example: "a\b/c.txt" gives "c.txt" here and "a\b/" from FolderPart; without a separator all is
  // bare name and the folder part is empty.
  size_t slash = name.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? name : name.substr(slash + 1);
}

std::u16string_view FolderPart(std::u16string_view name) {
  size_t slash = name.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? std::u16string_view() : name.substr(0, slash + 1);
}

bool HasDrive(std::u16string_view name) {
  if (name.size() >= 2 && name[1] == u':') return true;
  return name.size() >= 2 && IsSeparator(name[0]) && IsSeparator(name[1]);
}

std::u16string WithoutDrive(std::u16string_view path) {
  size_t start = 0;
  if (path.size() >= 2 && path[1] == u':') {
    start = 2;
  } else if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) {
    // \\server\share\rest: drop server and share.
    size_t server = path.find_first_of(u"\\/", 2);
    size_t share = server == std::u16string_view::npos ? server : path.find_first_of(u"\\/", server + 1);
    start = share == std::u16string_view::npos ? path.size() : share;
  }
  while (start < path.size() && IsSeparator(path[start])) ++start;
  return WithBackslashes(std::u16string(path.substr(start)));
}

// Walks the parts between separators; start runs up to size inclusive so the last part is visited.
// Empty and "." parts are dropped, so "a//./b/" becomes "a\b", and a name made only of such parts
// gives nullopt.
std::optional<std::u16string> SafeRelativePath(std::u16string_view name) {
  if (name.empty() || IsSeparator(name[0]) || HasDrive(name)) return std::nullopt;
  std::u16string out;
  size_t start = 0;
  while (start <= name.size()) {
    size_t end = name.find_first_of(u"\\/", start);
    if (end == std::u16string_view::npos) end = name.size();
    std::u16string_view part = name.substr(start, end - start);
    if (!part.empty() && part != u".") {
      if (IsBadPart(part)) return std::nullopt;
      if (!out.empty()) out += u'\\';
      out += part;
    }
    start = end + 1;
  }
  if (out.empty()) return std::nullopt;
  return out;
}

bool NamePartsFit(std::u16string_view path) {
  size_t start = 0;
  for (;;) {
    size_t end = path.find_first_of(u"\\/", start);
    // Every run between separators, the last included, is compared with kMaxNamePart; an empty
    // path fits.
    if (end == std::u16string_view::npos) return path.size() - start <= kMaxNamePart;
    if (end - start > kMaxNamePart) return false;
    start = end + 1;
  }
}

}  // namespace zn::archive
