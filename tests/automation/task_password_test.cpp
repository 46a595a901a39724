/*
 * Tests the task password forms. EncryptTaskPassword and DecryptTaskPassword turn 8-bit text into
 * Base64 of a Twofish stream. The Twofish key is the SHA-1 digest of a key string, and the stream
 * is 8-bit feedback from an all-FF IV, so the output length equals the input length.
 * ProtectTaskPassword writes a "dpapi:"-prefixed form. ReadTaskPassword accepts both forms and
 * reports which one it found, or Empty or Unreadable. TaskCipherKey returns the key string from
 * the settings.
 */
#include <gtest/gtest.h>

#include "automation/Base64.h"
#include "automation/Sha1.h"
#include "automation/TaskPassword.h"
#include "automation/Twofish.h"
#include "foundation/SettingKeys.h"
#include "foundation/SettingsStore.h"
#include "support/FakePlatform.h"
#include "support/Printing.h"

namespace zn::automation {
namespace {

// This is the key string the settings give when none is stored (see TheKeyStringIsASetting).
constexpr char kKey[] = "Qm7TsLw2PxKe9VbNc4Rz";

TEST(TaskPasswordCipher, FirstByteUsesTheEncryptedIvUnderTheDigestKey) {
  // The first key-stream byte is the first byte of E(E(FF..FF)), the key being SHA-1 of the key string.
  auto digest = Sha1(kKey);
  // The 20-byte digest acts as a 24-byte key padded with zeros.
  Twofish cipher(digest);
  Twofish::Block iv;
  iv.fill(0xFF);
  uint8_t stream = cipher.Encrypt(cipher.Encrypt(iv))[0];
  // A one-character plaintext decodes to exactly one cipher byte.
  auto bytes = Base64Decode(EncryptTaskPassword("A", kKey));
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 1u);
  EXPECT_EQ(uint8_t((*bytes)[0]), uint8_t('A' ^ stream));
}

TEST(TaskPasswordCipher, RoundTripsAndHasNoPadding) {
  for (std::string plain :
       {std::string(""), std::string("x"), std::string("Geheim\xE4\xF6\xFC!"), std::string(40, 'z')}) {
    std::u16string stored = EncryptTaskPassword(plain, kKey);
    auto bytes = Base64Decode(stored);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), plain.size()) << "8-bit feedback keeps the length";
    EXPECT_EQ(DecryptTaskPassword(stored, kKey), plain);
    if (!plain.empty()) {
      // Decrypting with a different key string must not give the plaintext back.
      EXPECT_NE(DecryptTaskPassword(stored, "anderer Schluessel"), plain);
    }
  }
  EXPECT_EQ(EncryptTaskPassword("", kKey), u"");
}

TEST(TaskPasswordCipher, ADamagedByteSpoilsOnlyTheNextSixteen) {
  // 8-bit feedback: a changed cipher byte garbles its own plain byte and the sixteen after it
  // while it is in the register; later bytes come back intact.
  std::string plain(40, 'p');
  std::string cipher = *Base64Decode(EncryptTaskPassword(plain, kKey));
  // Flips bit 0 of byte 5.
  cipher[5] ^= 0x01;
  std::string back = *DecryptTaskPassword(Base64Encode(cipher), kKey);
  EXPECT_EQ(back.substr(0, 5), plain.substr(0, 5));
  EXPECT_NE(back[5], plain[5]);
  EXPECT_NE(back.substr(6, 16), plain.substr(6, 16));
  // Bytes 0 to 4 are intact and bytes 5 to 21 are garbled. Byte 22 is intact again because 22 = 5
  // + 1 + 16.
  EXPECT_EQ(back.substr(22), plain.substr(22));
}

// The stored form pinned by answers made independently of this program's cipher code:
// task_password_known_answer.py computes them from the form's definition, with a Twofish written
// from the published description and checked against its published known answers.
struct KnownAnswer {
  const char* plain;  // 8-bit text in the ANSI code page
  // The same text as UTF-16, which ReadTaskPassword should return after converting from the code
  // page.
  const char16_t* password;
  // Base64 of the cipher bytes under kKey.
  const char16_t* stored;
};
const KnownAnswer kKnownAnswers[] = {
    {"Geheim", u"Geheim", u"fCSMhPS1"},
    {"Gr\xFC\xDF"
     "e an J\xFCrgen!",
     u"Grüße an Jürgen!", u"fDO1kn6xsINBI8GNdPTsEg=="},
    {"Sommer-Urlaub 2024 & Ostsee: 14 Tage", u"Sommer-Urlaub 2024 & Ostsee: 14 Tage",
     u"aIIcXVa2G/6eCKudkfQFcwIjcuCzr3W1KdqRKYL+Crq5qgMX"},
};

TEST(TaskPasswordCipher, GivesTheKnownAnswersOfTheStoredForm) {
  for (const KnownAnswer& answer : kKnownAnswers) {
    EXPECT_EQ(EncryptTaskPassword(answer.plain, kKey), answer.stored) << answer.plain;
    EXPECT_EQ(DecryptTaskPassword(answer.stored, kKey), answer.plain) << answer.plain;
  }
}

class StoredPasswordTest : public testing::Test {
 protected:
  test::FakePlatform fake_;
};

TEST_F(StoredPasswordTest, ReadsBothForms) {
  // The DPAPI form keeps characters the code page lacks, such as Ж.
  auto protectedValue = ProtectTaskPassword(fake_.dpapi, u"Grüße Ж");
  ASSERT_TRUE(protectedValue);
  EXPECT_TRUE(protectedValue->starts_with(u"dpapi:"));
  StoredPassword read = ReadTaskPassword(fake_.platform, *protectedValue);
  EXPECT_EQ(read.password, u"Grüße Ж");
  EXPECT_EQ(read.form, PasswordForm::Protected);

  std::u16string older = EncryptTaskPassword(
      "Gr\xFC\xDF"
      "e",
      kKey);
  // A value without the prefix is treated as the Twofish form and decoded from the code page.
  read = ReadTaskPassword(fake_.platform, older);
  EXPECT_EQ(read.password, u"Grüße") << "8-bit text in the ANSI code page";
  EXPECT_EQ(read.form, PasswordForm::Twofish);

  // An empty password gives an empty string rather than nullopt.
  EXPECT_EQ(ProtectTaskPassword(fake_.dpapi, u""), u"");
  // An empty value reads as Empty, which is distinct from Unreadable.
  EXPECT_EQ(ReadTaskPassword(fake_.platform, u"").form, PasswordForm::Empty);
}

TEST_F(StoredPasswordTest, ATaskFileOfTheOlderFormGivesItsPassword) {
  for (const KnownAnswer& answer : kKnownAnswers) {
    StoredPassword read = ReadTaskPassword(fake_.platform, answer.stored);
    EXPECT_EQ(read.password, answer.password);
    EXPECT_EQ(read.form, PasswordForm::Twofish);
  }
}

TEST_F(StoredPasswordTest, TheKeyStringIsASetting) {
  foundation::SettingsStore settings(fake_.platform);
  EXPECT_EQ(TaskCipherKey(settings), u"Qm7TsLw2PxKe9VbNc4Rz");
  // The cipher uses the code-page bytes of the stored key, so encrypting with "\xFC" for ü
  // matches.
  settings.WriteSettingString(foundation::keys::kTaskCipherKey, u"Firmenschlüssel");
  std::u16string stored = EncryptTaskPassword("Sommer", "Firmenschl\xFCssel");
  EXPECT_EQ(ReadTaskPassword(fake_.platform, stored).password, u"Sommer");
}

TEST_F(StoredPasswordTest, UnreadableValuesGiveNoPassword) {
  auto foreign = ProtectTaskPassword(fake_.dpapi, u"x");
  ASSERT_TRUE(foreign);
  std::u16string otherUser = u"dpapi:" + Base64Encode("XX-not-for-this-user");
  // The values fail in different ways: text that is not Base64, a length that is not a multiple of
  // four, data the fake DPAPI cannot unprotect, bad Base64 after the prefix, and a bare prefix.
  for (std::u16string_view value :
       {std::u16string_view(u"kein base64!"), std::u16string_view(u"abc"), std::u16string_view(otherUser),
        std::u16string_view(u"dpapi:%%%"), std::u16string_view(u"dpapi:")}) {
    StoredPassword read = ReadTaskPassword(fake_.platform, value);
    EXPECT_EQ(read.password, u"") << test::PrintToString(value);
    // Even a bare "dpapi:" reads as Unreadable, not Empty.
    EXPECT_EQ(read.form, PasswordForm::Unreadable) << test::PrintToString(value);
  }
}

TEST_F(StoredPasswordTest, RefusedProtectionGivesNoValue) {
  fake_.dpapi.refuseProtect = true;
  // nullopt here, unlike the "" given for an empty password; WriteTaskFile turns this into access
  // denied.
  EXPECT_EQ(ProtectTaskPassword(fake_.dpapi, u"geheim"), std::nullopt);
}

}  // namespace
}  // namespace zn::automation
