// The archive comment over arbitrary bytes: decoding and the readers' lookup must never crash;
// any text encodes and decodes back unchanged, and a user's comment never changes what a reader
// finds under another key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "backup/ArchiveMetadata.h"
#include "platform/portable/Windows1252.h"

using namespace zn::backup;

namespace {

const std::pair<std::u16string_view, std::u16string_view> kLookups[] = {
    {u"DataFiles", u"OutlookPST0"}, {u"DataFiles", u"OutlookPST1"},
    {u"ArchivFile", u"ArchivPST"},  {u"Profile0", u"Name"},
    {u"Profile1", u"Name"},         {u"Zentrova", u"Version"},
    {u"ZNTPrefs", u"Pop3"},         {u"", u""}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zn::platform::Windows1252 cp;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::u16string text = DecodeCommentText(cp, bytes);
  std::u16string raw = cp.Decode(bytes);
  for (auto [section, key] : kLookups) DecodeCommentText(ReadCommentValue(raw, section, key));
  if (DecodeCommentText(cp, EncodeCommentText(cp, text)) != text) std::abort();

  CommentInput input;
  input.dataFiles = {{0, u"C:\\Mail\\a.pst"}};
  input.firefoxProfiles = {{u"default", u"Profiles/x.default"}};
  std::u16string plain = cp.Decode(BuildComment(cp, input));
  input.comment = text;
  std::u16string built = cp.Decode(BuildComment(cp, input));
  if (DecodeCommentText(ReadCommentValue(built, u"BackupInfo", u"Comment")) != text) std::abort();
  for (auto [section, key] : kLookups) {
    if (ReadCommentValue(built, section, key) != ReadCommentValue(plain, section, key)) std::abort();
  }
  return 0;
}
