#pragma once
// A TExRegistry over each registry adapter (in-memory everywhere, the real registry inside a
// sandbox in the Windows build), with Windows-1252 as the code page.

#include <gtest/gtest.h>

#include <string>

#include "foundation/regfile/TExRegistry.h"
#include "platform/RegistryFactories.h"
#include "platform/portable/Windows1252.h"
#include "regfile/RegTree.h"
#include "support/Printing.h"
#include "text/Utf.h"

namespace zn::test {

class RegFileTest : public testing::TestWithParam<RegistryFactory> {
 protected:
  foundation::TExRegistry Ex() { return foundation::TExRegistry(reg_, codePage_, nullptr); }

  // The export of a key below HKEY_CURRENT_USER, as bytes and decoded.
  std::string ExportBytes(const std::u16string& path, foundation::TExRegistry::ExportForm form =
                                                          foundation::TExRegistry::ExportForm::Regedit4) {
    foundation::TExRegistry ex = Ex();
    ex.SetExportForm(form);
    EXPECT_TRUE(ex.OpenKey(path, false)) << PrintToString(path);
    std::string stream;
    ex.ExportKey(stream);
    return stream;
  }
  std::u16string ExportText(const std::u16string& path, foundation::TExRegistry::ExportForm form =
                                                            foundation::TExRegistry::ExportForm::Regedit4) {
    return foundation::DecodeRegFileBytes(ExportBytes(path, form), codePage_);
  }

  // The text as a file of the given form: 8-bit in the code page, or UTF-16LE with byte-order mark.
  void ImportText(std::u16string_view text,
                  foundation::RegFileForm form = foundation::RegFileForm::Regedit4) {
    Ex().ImportRegFile(u"test.reg", form == foundation::RegFileForm::Version5 ? text::Utf16FileBytes(text)
                                                                              : codePage_.Encode(text));
  }

  RegTree Tree(const std::u16string& path) { return ReadTree(reg_, platform::RegRoot::CurrentUser, path); }

  RegistryUnderTest under_ = GetParam().make();
  platform::Registry& reg_ = *under_.registry;
  platform::Windows1252 codePage_;
};

}  // namespace zn::test
