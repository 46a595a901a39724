/*
 * Raises the help viewer's MaxAllowedZone value under HKEY_LOCAL_MACHINE to at least 3, keeping
 * the registry type the value already has.
 */
#include "foundation/NetworkHelp.h"

#include "text/Numbers.h"
#include "text/Trim.h"

namespace zn::foundation {

void AllowNetworkHelp(RegistryHelpers& registry) {
  constexpr char16_t kKey[] = u"SOFTWARE\\Microsoft\\HTMLHelp\\1.x\\ItssRestrictions";
  constexpr char16_t kValue[] = u"MaxAllowedZone";
  switch (registry.DataType(kRootLocalMachine, kKey, kValue)) {
    case kDataInteger:
      if (registry.ReadInteger(kRootLocalMachine, kKey, kValue) < 3) registry.WriteInteger(kRootLocalMachine, kKey, kValue, 3);
      return;
    case kDataBinary: return;
    // String, expand-string and missing values land here. A missing, blank or non-numeric value
    // counts as 0 and is written as the string "3".
    default: {
      std::u16string text = text::Trim(registry.ReadString(kRootLocalMachine, kKey, kValue));
      if (text::ParseInt(text.empty() ? u"0" : text).value_or(0) < 3) {
        registry.WriteString(kRootLocalMachine, kKey, kValue, u"3");
      }
    }
  }
}

}  // namespace zn::foundation
