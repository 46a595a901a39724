// The INI reader over arbitrary bytes: decoding, parsing, changing and writing back must never
// crash, and what is written must read back to the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "foundation/IniFileBytes.h"
#include "foundation/IniText.h"
#include "platform/portable/Windows1252.h"

using namespace zn::foundation;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zn::platform::Windows1252 cp;
  std::string_view bytes(reinterpret_cast<const char*>(data), size);
  IniFileText file = DecodeIniFile(bytes, cp);
  IniText ini(file.text);
  auto sections = ini.Sections();
  for (const auto& section : sections) {
    for (const auto& key : ini.Keys(section)) {
      if (!ini.Get(section, key)) std::abort();  // every listed key can be read
    }
  }
  ini.Set(u"ZNPrefs", u"bakFolder", u"C:\\Sicherung\r\n[X]\r\ny=1");
  ini.Set(sections.empty() ? u"A" : sections.front(), u"neu", u"wert");
  IniText reread(ini.Text());
  if (reread.Text() != ini.Text()) std::abort();  // writing is stable
  if (reread.Get(u"ZNPrefs", u"bakFolder") != ini.Get(u"ZNPrefs", u"bakFolder")) std::abort();
  if (reread.Get(u"X", u"y") && !ini.Get(u"X", u"y")) std::abort();  // no entry injected by a value
  std::string written = EncodeIniFile(ini.Text(), file.encoding, cp);
  if (DecodeIniFile(written, cp).text != ini.Text()) std::abort();  // no character lost on disk
  if (!sections.empty()) ini.EraseSection(sections.back());
  return 0;
}
