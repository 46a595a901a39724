/*
 * Prints plain text on the default Windows printer through GDI. PrintText opens a printer DC,
 * selects a fixed-pitch font, derives margins, usable width and lines per page from the device,
 * and passes a width-measuring callback to LayOutPages. PrintPages then draws the resulting pages
 * between StartDocW and EndDoc. PrinterDc owns the DC and the font for the whole call, so every
 * early return releases both.
 */
#include "platform/win32/Win32Printer.h"

#include <windows.h>
#include <winspool.h>

#include <string>
#include <vector>

#include "platform/portable/TextPages.h"
#include "platform/win32/Wide.h"

namespace zn::platform {
namespace {

// Font size in points, converted to device pixels in SelectFixedFont.
constexpr int kPoints = 9;
constexpr double kMarginMm = 15.0;

// Returns empty when there is no default printer or the query fails. The first call only reports
// the needed length, which counts the terminating null, and the final resize trims that null away.
std::wstring DefaultPrinter() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  if (size == 0) return {};
  std::wstring name(size, L'\0');
  if (!GetDefaultPrinterW(name.data(), &size)) return {};
  name.resize(wcslen(name.c_str()));
  return name;
}

class PrinterDc {
 public:
  explicit PrinterDc(const std::wstring& printer)
      : dc_(CreateDCW(L"WINSPOOL", printer.c_str(), nullptr, nullptr)) {}
  ~PrinterDc() {
    if (font_) DeleteObject(font_);
    if (dc_) DeleteDC(dc_);
  }
  PrinterDc(const PrinterDc&) = delete;
  PrinterDc& operator=(const PrinterDc&) = delete;
  HDC get() const { return dc_; }
  bool SelectFixedFont() {
    // A negative height asks GDI for character height rather than cell height: at 600 dpi,
    // MulDiv(9, 600, 72) is 75, so the request is -75 pixels.
    font_ = CreateFontW(-MulDiv(kPoints, GetDeviceCaps(dc_, LOGPIXELSY), 72), 0, 0, 0, FW_NORMAL, FALSE,
                        FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                        DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    return font_ && SelectObject(dc_, font_);
  }

 private:
  HDC dc_;
  HFONT font_ = nullptr;
};

// Returns false at the first page the spooler rejects, leaving the caller to abort the document.
// Lines go top-down from the margin origin, one lineHeight apart.
bool PrintPages(HDC dc, const std::vector<TextPage>& pages, int left, int top, int lineHeight) {
  for (const TextPage& page : pages) {
    if (StartPage(dc) <= 0) return false;
    int y = top;
    for (const std::u16string& line : page) {
      const std::wstring text = Wide(line);
      TextOutW(dc, left, y, text.c_str(), static_cast<int>(text.size()));
      y += lineHeight;
    }
    if (EndPage(dc) <= 0) return false;
  }
  return true;
}

}  // namespace

PrintOutcome Win32Printer::PrintText(std::u16string_view documentName, std::u16string_view text) {
  const std::wstring printer = DefaultPrinter();
  if (printer.empty()) return PrintOutcome::NoPrinter;
  PrinterDc dc(printer);
  if (!dc.get() || !dc.SelectFixedFont()) return PrintOutcome::Failed;

  // Converts millimetres to device pixels: 15 / 25.4 * 600 dpi is about 354.3, which truncates to
  // 354.
  const int marginX = static_cast<int>(kMarginMm / 25.4 * GetDeviceCaps(dc.get(), LOGPIXELSX));
  const int marginY = static_cast<int>(kMarginMm / 25.4 * GetDeviceCaps(dc.get(), LOGPIXELSY));
  const int width = GetDeviceCaps(dc.get(), HORZRES) - 2 * marginX;
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc.get(), &metrics);
  const int lineHeight = metrics.tmHeight + metrics.tmExternalLeading;
  if (width <= 0 || lineHeight <= 0) return PrintOutcome::Failed;
  // For example, a 7016-pixel height minus two 354-pixel margins, divided by a 100-pixel line,
  // gives 63 lines.
  const int linesPerPage = (GetDeviceCaps(dc.get(), VERTRES) - 2 * marginY) / lineHeight;
  // Tells the layout how many UTF-16 units of a line fit in the usable width, measured with the
  // font selected on this DC.
  auto fitting = [&](std::u16string_view line) {
    const std::wstring wide = Wide(line);
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc.get(), wide.c_str(), static_cast<int>(wide.size()), width, &fit, nullptr, &size);
    return static_cast<size_t>(fit);
  };
  const std::vector<TextPage> pages = LayOutPages(text, fitting, linesPerPage);

  const std::wstring name = Wide(documentName);
  DOCINFOW doc{};
  doc.cbSize = sizeof(doc);
  doc.lpszDocName = name.c_str();
  // Layout is finished before the document starts, so a failure above spools nothing.
  if (StartDocW(dc.get(), &doc) <= 0) return PrintOutcome::Failed;
  if (!PrintPages(dc.get(), pages, marginX, marginY, lineHeight)) {
    AbortDoc(dc.get());
    return PrintOutcome::Failed;
  }
  return EndDoc(dc.get()) > 0 ? PrintOutcome::Printed : PrintOutcome::Failed;
}

}  // namespace zn::platform
