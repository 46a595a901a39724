#include "ProfileFixture.h"

#include "outlook/ProfileLayout.h"

namespace zn::test {

namespace layout = outlook::layout;

Bytes Utf16Bytes(std::u16string_view text, bool withNul) {
  Bytes bytes;
  for (char16_t c : text) {
    bytes.push_back(static_cast<uint8_t>(c & 0xFF));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  if (withNul) bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

Bytes HexToBytes(std::u16string_view hex) {
  auto digit = [](char16_t c) { return c <= u'9' ? c - u'0' : (c | 0x20) - u'a' + 10; };
  Bytes bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(digit(hex[i]) << 4 | digit(hex[i + 1])));
  return bytes;
}

platform::RegValue BinText(std::u16string_view text) {
  return platform::RegBinary(Utf16Bytes(text, true));
}
platform::RegValue BinHex(std::u16string_view hex) {
  return platform::RegBinary(HexToBytes(hex));
}

ProfileFixture::ProfileFixture(platform::Registry& registry, std::u16string profileKey)
    : registry_(registry), key_(std::move(profileKey)) {
  registry_.CreateKey(platform::RegRoot::CurrentUser, outlook::KeyPath(key_, layout::kGlobalSection),
                      platform::kKeyWrite);
}

void ProfileFixture::Write(std::u16string_view section, const Values& values) {
  auto key = registry_.CreateKey(platform::RegRoot::CurrentUser, outlook::KeyPath(key_, section),
                                 platform::kKeyWrite);
  for (const auto& [name, value] : values) key->WriteValue(name, value);
}

void ProfileFixture::List(std::u16string_view tag, const std::vector<std::u16string_view>& uids) {
  Bytes bytes;
  for (auto uid : uids) {
    Bytes piece = HexToBytes(uid);
    bytes.insert(bytes.end(), piece.begin(), piece.end());
  }
  Write(layout::kGlobalSection, {{std::u16string(tag), platform::RegBinary(bytes)}});
}

void ProfileFixture::PstStore(std::u16string_view storeUid, std::u16string_view serviceUid,
                              std::u16string_view path, std::u16string_view name, bool isDefault) {
  Write(storeUid, {{u"00033009", BinHex(isDefault ? u"02000000" : u"00000000")},
                   {u"001f3001", BinText(name)},
                   {u"001e3d09", BinText(u"MSUPST MS")},
                   {u"001f6700", BinText(path)},
                   {u"01023d0c", BinHex(serviceUid)}});
  Write(
      serviceUid,
      {{u"001f3001", BinText(name)}, {u"001e3d09", BinText(u"MSUPST MS")}, {u"01023d00", BinHex(storeUid)}});
}

void ProfileFixture::OstTransport(std::u16string_view transportUid, std::u16string_view ostSection,
                                  std::u16string_view path) {
  Write(transportUid, {{u"01023d15", BinHex(ostSection)}});
  Write(ostSection, {{u"001f6610", BinText(path)}, {u"001f3001", BinText(u"Exchange-Postfach")}});
}

void ProfileFixture::AutoArchive(std::u16string_view path) {
  Write(layout::kAutoArchiveSection, {{u"001e0324", BinText(path)}});
}

void ProfileFixture::Account(uint32_t number, const Values& values) {
  Write(std::u16string(layout::kAccountManager) + u"\\" + outlook::AccountKeyName(number), values);
}

void ProfileFixture::AccountList(std::u16string_view listValue, std::initializer_list<uint32_t> numbers) {
  Bytes bytes;
  for (uint32_t n : numbers) {
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(n >> shift));
  }
  Write(layout::kAccountManager, {{std::u16string(listValue), platform::RegBinary(bytes)}});
}

}  // namespace zn::test
