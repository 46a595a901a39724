/*
 * Wraps the system EDIT window. Options such as masking, read-only mode and a length limit are set
 * by messages to the window. EN_CHANGE and EN_KILLFOCUS come back through OnCommand, which filters
 * digits and calls onChange or onExit. PreTranslateKey sees Enter before the form's dialog keys,
 * so Enter can move the focus instead of pressing the default button.
 */
#include "ui/Edit.h"

#include "ui/Form.h"
#include "ui/portable/DigitsOnly.h"

namespace zn::ui {

Edit::Edit(Control& parent, std::u16string name, const Rect& bounds, std::u16string_view text)
    : Edit(parent, std::move(name), bounds, ES_AUTOHSCROLL, text) {}

Edit::Edit(Control& parent, std::u16string name, const Rect& bounds, DWORD style, std::u16string_view text)
    : Control(parent, std::move(name), bounds) {
  CreateHandle(L"EDIT", WS_TABSTOP | style, WS_EX_CLIENTEDGE, text);
}

void Edit::SetPassword(bool password) {
  // A zero password character turns masking off. The repaint redraws the existing text with or
  // without the mask.
  SendMessageW(Handle(), EM_SETPASSWORDCHAR, password ? L'*' : 0, 0);
  InvalidateRect(Handle(), nullptr, TRUE);
}

bool Edit::IsPassword() const {
  return SendMessageW(Handle(), EM_GETPASSWORDCHAR, 0, 0) != 0;
}

void Edit::SetReadOnly(bool readOnly) {
  SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0);
}

bool Edit::IsReadOnly() const {
  // EM_SETREADONLY sets ES_READONLY, so the style bit reflects the current state.
  return (GetWindowLongW(Handle(), GWL_STYLE) & ES_READONLY) != 0;
}

void Edit::SetMaxLength(int characters) {
  SendMessageW(Handle(), EM_SETLIMITTEXT, characters, 0);
}

void Edit::SelectAll() {
  SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

void Edit::KeepDigitsOnly() {
  DWORD start = 0, end = 0;
  SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  const std::u16string text = Text();
  // The end of the selection serves as the caret. DigitsOnly returns the filtered text and the
  // caret's place within it.
  const EditText kept = DigitsOnly(text, end, allowComma_);
  // This early return ends the recursion. SetText raises EN_CHANGE again, and that second pass
  // finds nothing left to remove.
  if (kept.text == text) return;
  SetText(kept.text);  // comes back here as a change of its own
  // Collapses the selection to the caret that DigitsOnly computed.
  SendMessageW(Handle(), EM_SETSEL, kept.caret, kept.caret);
}

bool Edit::OnCommand(WORD code) {
  // Filtering runs before onChange, so the handler sees the filtered text. When characters were
  // removed, the nested EN_CHANGE from SetText also calls onChange, so onChange runs twice for
  // that change.
  if (code == EN_CHANGE && digitsOnly_) KeepDigitsOnly();
  if (code == EN_CHANGE && onChange)
    onChange();
  else if (code == EN_KILLFOCUS && onExit)
    onExit();
  else
    return false;
  return true;
}

bool Edit::PreTranslateKey(MSG& message) {
  if (!enterMovesFocus_ || message.wParam != VK_RETURN) return false;
  if (message.message == WM_KEYDOWN) OwnerForm().FocusNextControl();
  // The key-down and character messages of Enter are both consumed, so neither reaches the dialog
  // keys. The focus moves only on the key-down.
  return message.message == WM_KEYDOWN || message.message == WM_CHAR;
}

}  // namespace zn::ui
