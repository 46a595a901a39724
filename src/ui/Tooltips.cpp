/*
 * Keeps one tooltip window per form and registers each control window as a tool identified by its
 * handle, so that the hint of that tool can be added, updated, removed or read back.
 */
#include "ui/Tooltips.h"

#include <commctrl.h>

#include <vector>

#include "platform/win32/Wide.h"

namespace zn::ui {

namespace {

TTTOOLINFOW ToolFor(HWND form, HWND control) {
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // TTF_IDISHWND makes uId the control's handle; TTF_SUBCLASS lets the tooltip watch the control's
  // mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = form;
  tool.uId = reinterpret_cast<UINT_PTR>(control);
  return tool;
}

}  // namespace

Tooltips::Tooltips(HWND form) : form_(form) {
  tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
  // Long hints wrap; line breaks in a hint are kept.
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 400);
}

Tooltips::~Tooltips() {
  if (tooltip_) DestroyWindow(tooltip_);
}

void Tooltips::Set(HWND control, const std::u16string& text) {
  if (!tooltip_ || !control) return;
  TTTOOLINFOW tool = ToolFor(form_, control);
  // The query overwrites fields of the tool, so the tool is built afresh before it is used again.
  bool known = SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
  tool = ToolFor(form_, control);
  std::wstring wide = platform::Wide(text);
  // The wide copy lives until the function returns, past every message that reads it.
  tool.lpszText = wide.data();
  // An empty text removes the tool, or does nothing when it was never added.
  if (text.empty()) {
    if (known) SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return;
  }
  SendMessageW(tooltip_, known ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::u16string Tooltips::Text(HWND control) const {
  if (!tooltip_) return {};
  TTTOOLINFOW tool = ToolFor(form_, control);
  if (!SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool))) return {};
  // A hint longer than 1023 characters comes back cut to fit this buffer.
  std::vector<wchar_t> buffer(1024, L'\0');
  tool = ToolFor(form_, control);
  tool.lpszText = buffer.data();
  SendMessageW(tooltip_, TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&tool));
  return platform::Narrow16(buffer.data());
}

}  // namespace zn::ui
