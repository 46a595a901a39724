/*
 * Works one form the way a user would, finding its components by name. The actions other than
 * PressKeys check that a control is shown and enabled up to its top window, send the messages that
 * the control or its parent would get from real input, then call RaiseHandlerError and pump
 * pending messages. PressKeys instead goes through the real keyboard input queue. Reading methods
 * query the window state of controls and menu entries. Unknown names, and rows or columns out of
 * range, raise DriverError.
 */
#include "ui/driver/UiDriver.h"

#include <windows.h>

#include <commctrl.h>

#include "text/Utf.h"
#include "ui/Button.h"
#include "ui/CardPanel.h"
#include "ui/ComboBox.h"
#include "ui/DateTimePicker.h"
#include "ui/FlatButton.h"
#include "ui/Image.h"
#include "ui/LinkLabel.h"
#include "ui/ListBox.h"
#include "ui/ListView.h"
#include "ui/MainMenu.h"
#include "ui/MessageLoop.h"
#include "ui/PageControl.h"
#include "ui/Timer.h"
#include "ui/ToggleButton.h"
#include "ui/Tooltips.h"
#include "ui/driver/KeyInput.h"

namespace zn::ui {

namespace {

bool EnabledUpToRoot(HWND hwnd) {
  // Walks up through the parents to the top-level window: a control that is enabled itself is
  // still unusable inside a disabled panel or form.
  for (HWND h = hwnd; h; h = GetAncestor(h, GA_PARENT)) {
    if (!IsWindowEnabled(h)) return false;
    // Stops at the root, so the desktop above it is never checked.
    if (h == GetAncestor(hwnd, GA_ROOT)) break;
  }
  return true;
}

void Notify(Control& control, UINT code, NMHDR& header) {
  header.hwndFrom = control.Handle();
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(control.Handle()));
  header.code = code;
  // Sent to the parent with the control's handle and id filled in, as the control itself would
  // send it.
  SendMessageW(GetParent(control.Handle()), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void Command(Control& control, WORD code) {
  SendMessageW(GetParent(control.Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control.Handle()), code),
               reinterpret_cast<LPARAM>(control.Handle()));
}

}  // namespace

std::string UiDriver::Utf8(std::u16string_view text) {
  return text::ToUtf8(text);
}

// --- Finding

Component& UiDriver::Find(std::u16string_view name) const {
  // The lookup goes through the form's component names, so menu entries and timers are found as
  // well as controls.
  Component* component = form_.FindComponent(name);
  if (!component) throw DriverError("no component named " + Utf8(name) + " on " + Utf8(form_.Name()));
  return *component;
}

Control& UiDriver::UsableControl(std::u16string_view name) const {
  Control& control = Get<Control>(name);
  if (!control.Showing()) throw DriverError(Utf8(name) + " is not visible");
  // Being visible is not enough: a control whose parent panel or form is disabled is refused too.
  if (!EnabledUpToRoot(control.Handle())) throw DriverError(Utf8(name) + " is disabled");
  return control;
}

// --- Acting

void UiDriver::Focus(std::u16string_view name) {
  Control& control = UsableControl(name);
  SetForegroundWindow(GetAncestor(control.Handle(), GA_ROOT));
  control.SetFocus();
  RaiseHandlerError();
  Pump();
}

void UiDriver::Click(std::u16string_view name) {
  Control& control = UsableControl(name);
  if (dynamic_cast<Button*>(&control) || dynamic_cast<ToggleButton*>(&control) ||
      dynamic_cast<FlatButton*>(&control)) {
    // Buttons, check boxes, radio buttons and flat buttons are clicked through BM_CLICK, which
    // takes the same path as a mouse click.
    SendMessageW(control.Handle(), BM_CLICK, 0, 0);
  } else if (dynamic_cast<LinkLabel*>(&control) || dynamic_cast<Image*>(&control)) {
    // These get a plain press and release at point (0, 0) of their client area.
    SendMessageW(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, 0);
    SendMessageW(control.Handle(), WM_LBUTTONUP, 0, 0);
  } else {
    throw DriverError(Utf8(name) + " cannot be clicked");
  }
  RaiseHandlerError();
  Pump();
}

void UiDriver::SetChecked(std::u16string_view name, bool checked) {
  // Clicks only when the state differs, so onClick runs at most once, and an equal state sends
  // nothing.
  if (Get<ToggleButton>(name).Checked() != checked) Click(name);
}

void UiDriver::Type(std::u16string_view name, std::u16string_view text) {
  Control& control = UsableControl(name);
  HWND target = control.Handle();
  // A combo box takes typing through its inner Edit child; a combo without one, such as a
  // drop-down list, is refused.
  if (dynamic_cast<ComboBox*>(&control)) target = FindWindowExW(target, nullptr, L"Edit", nullptr);
  if (!target) throw DriverError(Utf8(name) + " takes no typing");
  SetFocus(target);
  // Selecting everything first makes the typed text replace the old contents, as typing over a
  // selection does.
  SendMessageW(target, EM_SETSEL, 0, -1);
  for (char16_t c : text) {
    // Each UTF-16 unit goes as one WM_CHAR with a repeat count of 1, so a character outside the
    // basic plane arrives as two.
    SendMessageW(target, WM_CHAR, c, 1);
    RaiseHandlerError();
  }
  Pump();
}

void UiDriver::Select(std::u16string_view name, int index) {
  Control& control = UsableControl(name);
  auto outOfRange = [&](int count) {
    if (index < 0 || index >= count) throw DriverError(Utf8(name) + " has no row " + std::to_string(index));
  };
  if (auto* list = dynamic_cast<ListBox*>(&control)) {
    outOfRange(list->Count());
    list->SetFocus();
    list->SetSelectedIndex(index);
    // Setting the selection by message sends no change notification, so the one that a user's
    // choice would cause is sent here.
    Command(control, LBN_SELCHANGE);
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    outOfRange(combo->Count());
    combo->SetFocus();
    combo->SetSelectedIndex(index);
    Command(control, CBN_SELCHANGE);
  } else if (auto* view = dynamic_cast<ListView*>(&control)) {
    outOfRange(view->RowCount());
    view->SetFocus();
    view->SetSelectedIndex(index);
  } else if (auto* pages = dynamic_cast<PageControl*>(&control)) {
    outOfRange(pages->PageCount());
    if (!pages->TabsVisible()) throw DriverError(Utf8(name) + " shows no tabs");
    // The same header is reused for the notifications before and after the switch, around
    // TabCtrl_SetCurSel, which notifies nobody.
    NMHDR header{};
    Notify(control, TCN_SELCHANGING, header);
    TabCtrl_SetCurSel(control.Handle(), index);
    Notify(control, TCN_SELCHANGE, header);
  } else {
    throw DriverError(Utf8(name) + " has nothing to select");
  }
  RaiseHandlerError();
  Pump();
}

void UiDriver::Select(std::u16string_view name, std::u16string_view text) {
  std::vector<std::u16string> items = Items(name);
  // The first row with exactly this text is selected; when no row matches, the call throws.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == text) {
      Select(name, static_cast<int>(i));
      return;
    }
  }
  throw DriverError(Utf8(name) + " has no row " + Utf8(text));
}

void UiDriver::TickRow(std::u16string_view name, int row, bool checked) {
  auto& list = Get<ListBox>(name);
  // Called only for its checks; the list itself came from Get above.
  UsableControl(name);
  if (row < 0 || row >= list.Count()) throw DriverError(Utf8(name) + " has no row " + std::to_string(row));
  if (list.ItemChecked(row) == checked) return;
  // Scrolling the row to the top puts its check box inside the visible area before it is hit.
  SendMessageW(list.Handle(), LB_SETTOPINDEX, row, 0);
  RECT box = list.CheckBoxRect(row);
  if (box.right <= box.left) throw DriverError(Utf8(name) + " has no check boxes");
  // The click lands in the middle of the box: a box from (2, 20) to (16, 34) is hit at (9, 27).
  LPARAM at = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
  SendMessageW(list.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  SendMessageW(list.Handle(), WM_LBUTTONUP, 0, at);
  RaiseHandlerError();
  Pump();
}

void UiDriver::ClickColumn(std::u16string_view name, int column) {
  auto& view = Get<ListView>(name);
  UsableControl(name);
  if (column < 0 || column >= static_cast<int>(view.Columns().size()))
    throw DriverError(Utf8(name) + " has no column " + std::to_string(column));
  NMLISTVIEW click{};
  // No row and the column index, as a header click reports them.
  click.iItem = -1;
  click.iSubItem = column;
  Notify(view, LVN_COLUMNCLICK, click.hdr);
  RaiseHandlerError();
  Pump();
}

void UiDriver::SetDate(std::u16string_view name, const platform::DateTime& value) {
  auto& picker = Get<DateTimePicker>(name);
  UsableControl(name);
  picker.SetValue(value);
  NMDATETIMECHANGE change{};
  change.dwFlags = GDT_VALID;
  // The notification carries the time read back from the picker, so handlers see what the control
  // holds after SetValue.
  SendMessageW(picker.Handle(), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&change.st));
  Notify(picker, DTN_DATETIMECHANGE, change.nmhdr);
  RaiseHandlerError();
  Pump();
}

void UiDriver::ChooseMenu(std::u16string_view name) {
  auto& item = Get<MenuItem>(name);
  // Menu entries are checked by their presence in the form's menu and by their own state, not by
  // any window's state.
  if (!IsVisible(name)) throw DriverError("menu entry " + Utf8(name) + " is not shown");
  if (!IsEnabled(name)) throw DriverError("menu entry " + Utf8(name) + " is disabled");
  // A menu choice arrives as WM_COMMAND with notification code 0 and no control handle.
  SendMessageW(form_.Handle(), WM_COMMAND, MAKEWPARAM(item.CommandId(), 0), 0);
  RaiseHandlerError();
  Pump();
}

void UiDriver::PressKeys(std::u16string_view keys) {
  auto shortcut = ParseShortcut(keys);
  if (!shortcut) throw DriverError("unknown keys " + Utf8(keys));
  // Keys go to the form's most recently active popup, such as its open modal dialog, or to the
  // form itself when it has none.
  HWND root = GetLastActivePopup(form_.Handle());
  SetForegroundWindow(root);
  PressKeyboardKey(*shortcut);
}

void UiDriver::FireTimer(std::u16string_view name) {
  auto& timer = Get<Timer>(name);
  if (!timer.Enabled()) throw DriverError("timer " + Utf8(name) + " is not running");
  // Runs the timer's handler at once instead of waiting for its interval.
  timer.Fire();
  RaiseHandlerError();
  Pump();
}

// --- Reading

std::u16string UiDriver::Caption(std::u16string_view name) const {
  Component& component = Find(name);
  if (auto* item = dynamic_cast<MenuItem*>(&component)) return item->Caption();
  return Get<Control>(name).Caption();
}

bool UiDriver::IsEnabled(std::u16string_view name) const {
  Component& component = Find(name);
  // A menu entry counts as enabled only while it is also present in the menu.
  if (auto* item = dynamic_cast<MenuItem*>(&component)) return item->Enabled() && IsVisible(name);
  return EnabledUpToRoot(Get<Control>(name).Handle());
}

bool UiDriver::IsVisible(std::u16string_view name) const {
  Component& component = Find(name);
  if (auto* item = dynamic_cast<MenuItem*>(&component)) {
    HMENU menu = GetMenu(form_.Handle());
    // GetMenuState returns -1 when the command is not in the menu.
    return menu && GetMenuState(menu, item->CommandId(), MF_BYCOMMAND) != static_cast<UINT>(-1);
  }
  return Get<Control>(name).Showing();
}

bool UiDriver::IsChecked(std::u16string_view name) const {
  return Get<ToggleButton>(name).Checked();
}

bool UiDriver::IsDefault(std::u16string_view name) const {
  return Get<Button>(name).ShowsAsDefault();
}

int UiDriver::SelectedIndex(std::u16string_view name) const {
  Control& control = Get<Control>(name);
  if (auto* list = dynamic_cast<ListBox*>(&control)) return list->SelectedIndex();
  if (auto* combo = dynamic_cast<ComboBox*>(&control)) return combo->SelectedIndex();
  if (auto* view = dynamic_cast<ListView*>(&control)) return view->SelectedIndex();
  // Tabs report the control's own current selection, and cards report the active card.
  if (auto* pages = dynamic_cast<PageControl*>(&control)) return TabCtrl_GetCurSel(pages->Handle());
  if (auto* cards = dynamic_cast<CardPanel*>(&control)) return cards->ActiveCardIndex();
  throw DriverError(Utf8(name) + " has no selection");
}

std::u16string UiDriver::SelectedText(std::u16string_view name) const {
  int index = SelectedIndex(name);
  std::vector<std::u16string> items = Items(name);
  // No selection (-1), or an index beyond the rows, gives an empty text.
  return index >= 0 && index < static_cast<int>(items.size()) ? items[index] : u"";
}

std::vector<std::u16string> UiDriver::Items(std::u16string_view name) const {
  Control& control = Get<Control>(name);
  std::vector<std::u16string> items;
  if (auto* list = dynamic_cast<ListBox*>(&control)) {
    for (int i = 0; i < list->Count(); ++i) items.push_back(list->Item(i).text);
  } else if (auto* combo = dynamic_cast<ComboBox*>(&control)) {
    for (int i = 0; i < combo->Count(); ++i) items.push_back(combo->ItemText(i));
  } else if (auto* view = dynamic_cast<ListView*>(&control)) {
    // A list view row is named by the text of its first column.
    for (int i = 0; i < view->RowCount(); ++i) items.push_back(view->CellText(i, 0));
  } else if (auto* pages = dynamic_cast<PageControl*>(&control)) {
    for (int i = 0; i < pages->PageCount(); ++i) items.push_back(pages->Page(i).Caption());
  } else if (auto* cards = dynamic_cast<CardPanel*>(&control)) {
    // Cards are listed by component name, not by caption.
    for (int i = 0; i < cards->CardCount(); ++i) items.push_back(cards->CardAt(i).Name());
  } else {
    throw DriverError(Utf8(name) + " has no rows");
  }
  return items;
}

Color UiDriver::TextColor(std::u16string_view name) const {
  Control& control = Get<Control>(name);
  wchar_t windowClass[64] = {};
  GetClassNameW(control.Handle(), windowClass, 64);
  // Static controls, buttons and read-only edits ask with this message.
  UINT message = WM_CTLCOLORSTATIC;
  // Editable edits and list boxes ask with their own messages; any other class is refused.
  if (_wcsicmp(windowClass, L"Edit") == 0 && !(GetWindowLongW(control.Handle(), GWL_STYLE) & ES_READONLY))
    message = WM_CTLCOLOREDIT;
  else if (_wcsicmp(windowClass, L"ListBox") == 0)
    message = WM_CTLCOLORLISTBOX;
  else if (_wcsicmp(windowClass, L"Static") != 0 && _wcsicmp(windowClass, L"Button") != 0 &&
           _wcsicmp(windowClass, L"Edit") != 0)
    throw DriverError(Utf8(name) + " paints its text itself");
  // Ask the parent for the colours as the control does when it paints.
  HDC dc = CreateCompatibleDC(nullptr);
  // A parent that leaves the colour untouched yields the system window text colour set here.
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  SendMessageW(GetParent(control.Handle()), message, reinterpret_cast<WPARAM>(dc),
               reinterpret_cast<LPARAM>(control.Handle()));
  Color color{GetTextColor(dc)};
  DeleteDC(dc);
  return color;
}

Color UiDriver::RowColor(std::u16string_view name, int row) const {
  auto& list = Get<ListBox>(name);
  if (row < 0 || row >= list.Count()) throw DriverError(Utf8(name) + " has no row " + std::to_string(row));
  Color color = list.Item(row).color;
  // A row without a colour of its own takes the list's text colour; either one then goes through
  // the form's Resolve with the InputText role.
  return form_.Resolve(color.IsDefault() ? list.TextColor() : color, ColorRole::InputText);
}

bool UiDriver::RowChecked(std::u16string_view name, int row) const {
  auto& list = Get<ListBox>(name);
  if (row < 0 || row >= list.Count()) throw DriverError(Utf8(name) + " has no row " + std::to_string(row));
  return list.ItemChecked(row);
}

std::u16string UiDriver::Hint(std::u16string_view name) const {
  // Reads the form's tooltip for the control window, empty when it has none.
  return form_.Hints().Text(Get<Control>(name).Handle());
}

std::u16string UiDriver::MenuText(std::u16string_view name) const {
  auto& item = Get<MenuItem>(name);
  HMENU menu = GetMenu(form_.Handle());
  wchar_t text[256] = {};
  // No menu bar, or an entry that is not in it, gives an empty text.
  if (!menu || GetMenuStringW(menu, item.CommandId(), text, 256, MF_BYCOMMAND) <= 0) return {};
  return std::u16string(text, text + wcslen(text));
}

std::u16string UiDriver::FocusedName() const {
  // Walks up from the focused window to the first one that is a Control, so the inner edit of a
  // combo box reports the combo's name.
  for (HWND h = GetFocus(); h; h = GetParent(h))
    if (Control* control = Control::FromHandle(h)) return control->Name();
  return {};
}

std::vector<std::u16string> UiDriver::TabOrder() const {
  std::vector<std::u16string> names;
  // Follows GetNextDlgTabItem from the first tab stop until it wraps round to that stop again.
  HWND first = GetNextDlgTabItem(form_.Handle(), nullptr, FALSE);
  for (HWND h = first; h;) {
    Control* control = Control::FromHandle(h);
    // Windows without a Control are listed as "?".
    names.push_back(control ? control->Name() : u"?");
    h = GetNextDlgTabItem(form_.Handle(), h, FALSE);
    // The 500-name limit ends the walk if it never returns to the first window.
    if (h == first || names.size() > 500) break;
  }
  return names;
}

Rect UiDriver::PlacedRect(std::u16string_view name) const {
  RECT r;
  HWND hwnd = Get<Control>(name).Handle();
  GetWindowRect(hwnd, &r);
  // The two corners of the screen rectangle are mapped into the form's client coordinates.
  MapWindowPoints(nullptr, form_.Handle(), reinterpret_cast<POINT*>(&r), 2);
  return Rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// --- Waiting

void UiDriver::Pump() {
  ProcessMessages();
}

bool UiDriver::WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
  DWORD start = GetTickCount();
  while (true) {
    // The condition is checked after each pump, so one that already holds returns after a single
    // pump.
    Pump();
    if (condition()) return true;
    // The unsigned difference of tick counts stays correct across a wrap of the counter.
    if (static_cast<int>(GetTickCount() - start) > timeoutMs) return false;
    Sleep(5);
  }
}

}  // namespace zn::ui
