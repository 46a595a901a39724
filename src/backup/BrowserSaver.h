#pragma once
// The browsers as the backup run uses them: each saver adds a browser's data below a folder
// prefix of the settings archive.

#include <functional>
#include <string>
#include <string_view>

#include "archive/ZipWriter.h"

namespace zn::backup {

enum class BrowserSaved { Failed = 0, Saved = 1, Absent = 2 };

class BrowserSaver {
 public:
  virtual ~BrowserSaver() = default;
  // browser: "Edge", "Opera", "Vivaldi", "Firefox", "Chrome", "Brave".
  virtual BrowserSaved Save(std::u16string_view browser, archive::ZipWriter& archive,
                            std::u16string_view prefix, bool fullReport,
                            const std::function<void(std::u16string_view)>& report) = 0;
  // The browser's data folder, reported after the title (Opera, Vivaldi, Chrome, Brave).
  virtual std::u16string DataFolder(std::u16string_view browser) = 0;
};

}  // namespace zn::backup
