#pragma once
// What the steps after a backup run ask of the windows around them: the wizard shows hints and
// prints, the main window sends the report by e-mail and shuts Windows down.

#include <string_view>

namespace zn::backup {

// Hints the user can switch off for the future; the key names the setting that remembers it.
class HintDisplay {
 public:
  virtual ~HintDisplay() = default;
  virtual void ShowHint(std::u16string_view text, std::u16string_view hintKey) = 0;
};

class ReportPrinter {
 public:
  virtual ~ReportPrinter() = default;
  virtual void PrintReport(std::u16string_view reportText) = 0;
};

// Sends the report when the user configured it; okay tells how the run ended.
class ReportMailer {
 public:
  virtual ~ReportMailer() = default;
  virtual void SendReport(std::u16string_view reportText, bool okay) = 0;
};

class SystemShutdown {
 public:
  virtual ~SystemShutdown() = default;
  // Shuts Windows down, forced; failures are shown by the implementation.
  virtual void ShutDown() = 0;
};

// Services not given are left out.
struct AfterRunServices {
  HintDisplay* hints = nullptr;
  ReportPrinter* printer = nullptr;
  ReportMailer* mailer = nullptr;
  SystemShutdown* shutdown = nullptr;
};

}  // namespace zn::backup
