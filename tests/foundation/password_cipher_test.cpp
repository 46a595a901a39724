/*
 * Tests the password cipher, which shifts each character by a key character plus half the key
 * length, and the Radix64 text form used to store the result. Stored values are built by
 * EncryptText followed by Radix64Encode and read back by Radix64Decode followed by DecryptText,
 * with CipherKey supplying the key from the settings.
 */
#include <gtest/gtest.h>

#include "foundation/PasswordCipher.h"
#include "foundation/SettingKeys.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::foundation {
namespace {

// The default key is 18 characters long, so the extra shift is 9.
const std::u16string kKey = kDefaultCipherKey;

// The first cipher character is 'a' plus the key's first character plus 9. Because the key wraps
// after 18 characters, position 18 equals position 0 for the same plain character. Empty input
// stays empty.
TEST(PasswordCipher, ShiftsByTheKeyCharacterPlusHalfTheKeyLength) {
  std::u16string plain = u"aaaaaaaaaaaaaaaaaaaa";  // 20 characters: the key (18) starts over
  std::u16string cipher = EncryptText(plain, kKey);
  ASSERT_EQ(cipher.size(), plain.size());
  EXPECT_EQ(cipher[0], u'a' + u'H' + 9);
  EXPECT_EQ(cipher[1], u'a' + u'q' + 9);
  EXPECT_EQ(cipher[18], cipher[0]);
  EXPECT_EQ(EncryptText(u"", kKey), u"");
}

// The round trip must hold for NUL, 0xFFFF, DEL and a surrogate pair, so the shift has to be
// exactly undone for any 16-bit code unit.
TEST(PasswordCipher, DecryptReversesEncryptForAnyText) {
  const std::u16string texts[] = {u"geheim", u"Proxy-Passwort mit Überlänge und Ж und \U0001F600",
                                  std::u16string(u"\0\xFFFF\x7F", 3), u"x"};
  for (const auto& t : texts) EXPECT_EQ(DecryptText(EncryptText(t, kKey), kKey), t) << test::PrintToString(t);
}

// Eight-bit characters are packed six bits at a time without padding: 1 character (8 bits) takes
// 2, 3 take 4 and 4 take 6. Every output character is printable ASCII between '!' and '~'.
TEST(Radix64, SixBitsPerCharacterWithoutPadding) {
  EXPECT_EQ(Radix64Encode(u""), u"");
  EXPECT_EQ(Radix64Encode(u"A").size(), 2u);
  EXPECT_EQ(Radix64Encode(u"ABC").size(), 4u);
  EXPECT_EQ(Radix64Encode(u"ABCD").size(), 6u);
  EXPECT_EQ(Radix64Decode(Radix64Encode(u"A")), u"A");
  std::u16string all;
  for (char16_t c = 0; c < 256; ++c) all.push_back(c);
  EXPECT_EQ(Radix64Decode(Radix64Encode(all)), all);
  for (char16_t c : Radix64Encode(all)) EXPECT_TRUE(c < 0x7F && c > 0x20);
}

// The '=' after the first four encoded characters ends decoding, leaving the 24 bits that encode
// "ABC".
TEST(Radix64, DecodingStopsAtACharacterOutsideTheAlphabet) {
  std::u16string encoded = Radix64Encode(u"ABCDEF");
  EXPECT_EQ(Radix64Decode(encoded.substr(0, 4) + u"=" + encoded.substr(4)), u"ABC");
}

// Encrypting Cyrillic or 'ü' produces codes above 255, which need the 16-bit form, and those
// values still round-trip. Plain ASCII text uses the 8-bit form, whose first character is not '!'.
TEST(Radix64, StoredProxyValuesSurviveEvenWithCodesAbove255) {
  // Encrypting puts 'ü' (252) above 255: such a text needs the 16-bit form.
  const std::u16string values[] = {u"proxy.firma.de", u"Jürgen", u"Пароль"};
  for (const auto& v : values) {
    std::u16string stored = Radix64Encode(EncryptText(v, kKey));
    EXPECT_EQ(DecryptText(Radix64Decode(stored), kKey), v) << test::PrintToString(v);
  }
  EXPECT_NE(Radix64Encode(EncryptText(u"proxy.firma.de", kKey))[0], u'!') << "ASCII keeps the 8-bit form";
}

// With no setting stored, the built-in default key is used. Once a key is written, that key
// replaces it.
TEST(PasswordCipher, KeyComesFromTheSettingWithTheDefaultValue) {
  test::FakePlatform fake;
  SettingsStore settings(fake.platform);
  EXPECT_EQ(CipherKey(settings), u"Hq3LmZt7Wc2RvKj9Fd");
  settings.WriteSettingString(keys::kCipherKey, u"AnotherKey");
  EXPECT_EQ(CipherKey(settings), u"AnotherKey");
}

}  // namespace
}  // namespace zn::foundation
