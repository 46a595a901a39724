// Speed of REGEDIT4 export and import: prints values per second for a subtree of 100,000 values
// (or the number given as the first argument). Natively over the in-memory registry; the Windows
// build over the real registry, below HKEY_CURRENT_USER\Software\ZentrovaTests (run it under Wine
// with scripts/wine.sh run build/win64 build/win64/bench/regfile_bench.exe).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "foundation/regfile/TExRegistry.h"
#include "text/Numbers.h"
#include "text/Utf.h"
#ifdef _WIN32
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32Registry.h"
#else
#include "platform/memory/MemoryRegistry.h"
#include "platform/portable/Windows1252.h"
#endif

namespace {

using namespace zn;
using platform::RegRoot;

// Fill spreads the values over keys of this many each, and the last key takes the remainder.
constexpr int kValuesPerKey = 100;

#ifdef _WIN32
using BenchRegistry = platform::Win32Registry;
using BenchCodePage = platform::Win32CodePage;
const char* const kRegistryName = "real registry";
#else
using BenchRegistry = platform::MemoryRegistry;
using BenchCodePage = platform::Windows1252;
const char* const kRegistryName = "in-memory registry";
#endif

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// A mix like that of Outlook's keys: mostly binary and strings, some numbers and paths.
platform::RegValue SampleValue(int i) {
  // By i % 5: 0 gives a string, 1 a DWORD, 2 an expandable string, and 3 and 4 binary, so two in
  // five values are binary.
  switch (i % 5) {
    case 0:
      return platform::RegString(u"Wert Nummer " + text::IntText(i) + u" mit Ümlaut und \"Zitat\"");
    case 1:
      return platform::RegDword(static_cast<uint32_t>(i));
    case 2:
      return platform::RegString(u"%USERPROFILE%\\Dokumente\\" + text::IntText(i), platform::kRegExpandSz);
    default: {
      // Binary length runs from 48 to 111 bytes. For i = 3 it is 51 bytes of 3, 4, 5 and so on,
      // each byte i + b cut to 8 bits.
      std::vector<uint8_t> bytes(48 + i % 64);
      for (size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<uint8_t>(i + b);
      return platform::RegBinary(std::move(bytes));
    }
  }
}

void Fill(platform::Registry& reg, const std::u16string& top, int values) {
  // Key k holds values from k*100 up to the next hundred or the total. For 250 values, keys 0, 1
  // and 2 are made, the last holding values 200 to 249.
  for (int k = 0; k * kValuesPerKey < values; ++k) {
    auto key = reg.CreateKey(RegRoot::CurrentUser, top + u"\\Schlüssel " + text::IntText(k),
                             platform::kKeyAllAccess);
    // A key that cannot be created ends the whole run with exit code 1.
    if (!key) std::exit(1);
    for (int v = k * kValuesPerKey; v < values && v < (k + 1) * kValuesPerKey; ++v) {
      key->WriteValue(u"Wert " + text::IntText(v), SampleValue(v));
    }
  }
}

// Deletes children before their parent, depth first. DeleteKey is called even when OpenKey failed,
// and its result is not checked.
void DeleteTree(platform::Registry& reg, const std::u16string& path) {
  if (auto key = reg.OpenKey(RegRoot::CurrentUser, path, platform::kKeyRead)) {
    for (const auto& name : key->SubKeyNames()) DeleteTree(reg, path + u"\\" + name);
  }
  reg.DeleteKey(RegRoot::CurrentUser, path, platform::kKeyAllAccess);
}

void Report(const char* what, int values, double seconds) {
  std::printf("  %-7s %8.2f s %12.0f values/s\n", what, seconds, values / seconds);
}

}  // namespace

int main(int argc, char** argv) {
  // Without an argument the run uses 100000 values; atoi turns a non-numeric argument into 0.
  int values = argc > 1 ? std::atoi(argv[1]) : 100000;
  BenchRegistry reg;
  BenchCodePage codePage;
  const std::u16string top = u"Software\\ZentrovaTests\\regfile-bench";
  // Removes whatever an earlier run left, so the fill starts from an empty subtree.
  DeleteTree(reg, top);
  std::printf("REGEDIT4 export and import of %d values in keys of %d (%s)\n", values, kValuesPerKey,
              kRegistryName);

  auto start = std::chrono::steady_clock::now();
  Fill(reg, top, values);
  Report("fill", values, Seconds(start));

  foundation::TExRegistry ex(reg, codePage, nullptr);
  // Without the top key open there is nothing to export, so the run ends with 1.
  if (!ex.OpenKey(top, false)) return 1;
  std::string text;
  start = std::chrono::steady_clock::now();
  ex.ExportKey(text);
  Report("export", values, Seconds(start));
  std::printf("  text    %8.1f MB\n", text.size() / 1e6);

  // The key is closed and the subtree deleted before import, so the import writes every value anew
  // into an empty tree.
  ex.CloseKey();
  DeleteTree(reg, top);
  start = std::chrono::steady_clock::now();
  // The exported text is read back under the file name bench.reg; the timing covers the whole
  // ImportRegFile call.
  ex.ImportRegFile(u"bench.reg", text);
  Report("import", values, Seconds(start));

  // Leaves the registry without the benchmark's subtree.
  DeleteTree(reg, top);
  return 0;
}
