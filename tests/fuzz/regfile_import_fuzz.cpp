// libFuzzer: arbitrary bytes imported as REGEDIT4 text into the in-memory registry. Every input
// ends in success or ERegistryException. Whatever the import wrote (also before an error) must
// export, and that text must import and export again to itself.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/regfile/ERegistryException.h"
#include "foundation/regfile/TExRegistry.h"
#include "platform/memory/MemoryRegistry.h"
#include "platform/portable/Windows1252.h"

namespace {

using namespace zn;
using platform::RegRoot;

const RegRoot kRoots[] = {RegRoot::ClassesRoot, RegRoot::CurrentUser,     RegRoot::LocalMachine,
                          RegRoot::Users,       RegRoot::PerformanceData, RegRoot::CurrentConfig,
                          RegRoot::DynData};

// The export of every key directly below the roots.
std::string ExportAll(platform::MemoryRegistry& reg, const platform::CodePage& codePage) {
  std::string text;
  foundation::TExRegistry ex(reg, codePage, nullptr);
  for (RegRoot root : kRoots) {
    auto top = reg.OpenKey(root, u"", platform::kKeyRead);
    if (!top) continue;
    for (const auto& name : top->SubKeyNames()) {
      ex.SetRoot(root);
      if (!ex.OpenKey(name, false)) std::abort();
      ex.ExportKey(text);
    }
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::Windows1252 codePage;
  platform::MemoryRegistry reg;
  try {
    foundation::TExRegistry(reg, codePage, nullptr)
        .ImportRegFile(u"fuzz.reg", std::string(reinterpret_cast<const char*>(data), size));
  } catch (const foundation::ERegistryException&) {
    // Bad input: what came before the error stays and is checked below.
  }
  std::string first = ExportAll(reg, codePage);

  platform::MemoryRegistry again;
  foundation::TExRegistry importer(again, codePage, nullptr);
  // One text per top key: each starts with its own header line.
  for (size_t start = 0; start < first.size();) {
    size_t next = first.find("REGEDIT4\r\n", start + 1);
    if (next == std::string::npos) next = first.size();
    importer.ImportRegFile(u"again.reg", first.substr(start, next - start));
    start = next;
  }
  if (ExportAll(again, codePage) != first) std::abort();
  return 0;
}
