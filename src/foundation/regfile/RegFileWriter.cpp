/*
 * Builds a registry file in memory, one line at a time, from values handed on in walk order. The
 * constructor writes the byte-order mark for Version 5.00 and then the header. Add writes a key
 * line whenever the path changes, then one value line or a run of hex lines wrapped before column
 * 78. Every line is encoded as it is added: as UTF-16LE for Version 5.00, or through the code page
 * for REGEDIT4. A REGEDIT4 loss is noted once, with the key and value where it happened, and only
 * Finish raises it, after adding a closing empty line.
 */
#include "foundation/regfile/RegFileWriter.h"

#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/RegQuotedText.h"
#include "foundation/regfile/RegTextData.h"
#include "platform/Registry.h"
#include "text/Numbers.h"
#include "text/Utf.h"
#include "text/Visible.h"

namespace zn::foundation {

namespace {

using namespace platform;

constexpr size_t kLineLimit = 78;
constexpr char16_t kHexDigits[] = u"0123456789abcdef";

// Writes exactly digits lowercase digits, most significant first; higher bits are dropped.
void AppendHex(std::u16string& line, uint64_t value, int digits) {
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) line += kHexDigits[(value >> shift) & 0xF];
}

// At least one digit and no leading zeros: type 2 gives "hex(2):", and 0x100 stops at three digits
// and gives "hex(100):".
std::u16string HexTypePrefix(uint32_t type) {
  std::u16string prefix = u"hex(";
  int digits = 1;
  while (digits < 8 && (type >> (digits * 4)) != 0) ++digits;
  AppendHex(prefix, type, digits);
  return prefix + u"):";
}

// The text of string data: up to its first NUL.
std::u16string StringOf(std::span<const uint8_t> data) {
  // An odd trailing byte is dropped, and data without a NUL is kept whole.
  std::u16string units = TextUnits(data);
  return units.substr(0, units.find(u'\0'));
}

}  // namespace

RegFileWriter::RegFileWriter(std::u16string_view rootName, const CodePage& codePage, RegFileForm form)
    : rootName_(rootName), codePage_(codePage), form_(form) {
  if (form_ == RegFileForm::Version5) out_ = text::kUtf16LeBom;
  AddLine(RegFileHeader(form_));
}

void RegFileWriter::Add(std::u16string_view keyPath, std::u16string_view valueName, uint32_t type,
                        std::span<const uint8_t> data) {
  // lastKey_ starts empty, so the first Add always writes a key line, even for the empty path.
  if (lastKey_ != keyPath) AddKeyLine(keyPath);
  // Kept only so that NoteUnwritable can name the value.
  valueName_ = valueName;
  std::u16string line = valueName.empty() ? u"@=" : QuoteRegText(valueName) + u"=";
  switch (type) {
    case kRegSz:
      // Only the text up to the first NUL is quoted, so "abc\0" writes "abc".
      AddLine(line + QuoteRegText(StringOf(data)));
      return;
    case kRegDword:
      // A dword whose data is not four bytes long falls through to the raw hex(4) form.
      if (data.size() != 4) break;
      line += u"dword:";
      // Little-endian: the bytes 78 56 34 12 write dword:12345678.
      AppendHex(line, data[0] | (data[1] << 8) | (data[2] << 16) | (static_cast<uint32_t>(data[3]) << 24), 8);
      AddLine(line);
      return;
    case kRegExpandSz:
      // Written as hex(2): the text up to its first NUL, ended by exactly one NUL.
      AddTextAsHex(line + HexTypePrefix(type), StringOf(data) + u'\0');
      return;
    case kRegMultiSz:
      // Multi-strings keep every code unit, including the NULs between and after the strings.
      AddTextAsHex(line + HexTypePrefix(type), TextUnits(data));
      return;
    case kRegNone:
      // The unnamed, empty type-0 value from a walk only marks a key; any other type-0 value goes
      // to hex(0).
      if (valueName.empty() && data.empty()) return;
      break;
    case kRegBinary:
      AddHexLines(line + u"hex:", data);
      return;
    case kRegQword:
      break;
    default:
      throw ERegistryException(u"Registry key " + text::Visible(keyPath) + u" -> " +
                               text::Visible(valueName) + u"=" + text::IntText(type) +
                               u": unknown datatype");
  }
  // Type 0 and 11, and a number whose data is not four bytes long: the raw bytes with their type.
  AddHexLines(line + HexTypePrefix(type), data);
}

void RegFileWriter::AddKeyLine(std::u16string_view keyPath) {
  lastKey_ = std::u16string(keyPath);
  valueName_.clear();
  AddLine(u"");
  // A blank line comes before each key. The empty path writes the root alone, such as
  // "[HKEY_CURRENT_USER]".
  AddLine(keyPath.empty() ? u"[" + rootName_ + u"]" : u"[" + rootName_ + u"\\" + *lastKey_ + u"]");
}

// Text in hex lists: one byte per character in the code page (REGEDIT4), or the UTF-16LE code
// units (Version 5.00).
void RegFileWriter::AddTextAsHex(std::u16string line, std::u16string_view units) {
  // The REGEDIT4 bytes go through TextBytes, so text the code page cannot hold is noted as a loss.
  const std::string bytes = form_ == RegFileForm::Version5 ? text::Utf16LeBytes(units) : TextBytes(units);
  AddHexLines(std::move(line), std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string RegFileWriter::TextBytes(std::u16string_view units) {
  bool lossless = true;
  std::string bytes = codePage_.Encode(units, &lossless);
  if (!lossless) NoteUnwritable();
  return bytes;
}

void RegFileWriter::AddHexLines(std::u16string line, std::span<const uint8_t> bytes) {
  for (uint8_t b : bytes) {
    // An item is two digits and a comma; one more column is kept for the continuation backslash.
    if (line.size() + 3 + 1 >= kLineLimit) {
      AddLine(line + u"\\");
      line = u"  ";
    }
    AppendHex(line, b, 2);
    line += u',';
  }
  // Drops the last comma. With no bytes, the line stays "hex:" or "hex(n):" alone.
  if (!bytes.empty()) line.pop_back();
  AddLine(line);
}

void RegFileWriter::AddLine(std::u16string_view line) {
  const std::u16string full = std::u16string(line) + u"\r\n";
  // Headers, key lines and names pass through TextBytes as well, so a loss in a key name is noted
  // too.
  out_ += form_ == RegFileForm::Version5 ? text::Utf16LeBytes(full) : TextBytes(full);
}

void RegFileWriter::NoteUnwritable() {
  // Only the first loss is kept, with the key and value where it happened.
  if (failure_) return;
  std::u16string where = u"Registry key " + lastKey_.value_or(u"");
  if (!valueName_.empty()) where += u" -> " + valueName_;
  failure_ = where + u": text cannot be written in code page " + text::IntText(codePage_.Id());
}

std::string RegFileWriter::Finish() {
  // The closing empty line is added before the loss check.
  AddLine(u"");
  if (failure_) throw ERegistryException(*failure_);
  return std::move(out_);
}

}  // namespace zn::foundation
