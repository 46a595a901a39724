/*
 * A thread timer polls every 20 ms for new visible, enabled dialogs among this thread's top-level
 * windows: modal forms of the program and windows of the standard dialog class. Each one found is
 * recorded in seen_ and given the next queued answer; when none is left, it is closed and reported
 * in problems_. The timer fires from any message loop on the thread, including a modal loop or a
 * script's pumping, so dialogs opened while an answer runs are answered as well. Only one instance
 * may exist at a time.
 */
#include "ui/driver/DialogAnswers.h"

#include <commctrl.h>
#include <shlobj.h>

#include <algorithm>
#include <stdexcept>

#include "platform/win32/Wide.h"
#include "text/Utf.h"
#include "ui/Form.h"
#include "ui/MessageLoop.h"
#include "ui/driver/UiDriver.h"

namespace zn::ui {

namespace {

// One watcher at a time: the timer callback has no room for a pointer of its own.
DialogAnswers* activeAnswers = nullptr;

constexpr int kFileNameCombo = 0x47C;  // cmb13 of the file dialogs
constexpr int kFileNameEdit = 0x480;   // edt1

std::u16string TextOf(HWND hwnd) {
  wchar_t buffer[2048] = {};
  GetWindowTextW(hwnd, buffer, 2048);
  return platform::Narrow16(buffer);
}

std::u16string ClassOf(HWND hwnd) {
  wchar_t buffer[256] = {};
  GetClassNameW(hwnd, buffer, 256);
  return platform::Narrow16(buffer);
}

SeenDialog Read(HWND dialog) {
  // For a system dialog the name holds the window class and the caption its title.
  SeenDialog seen{ClassOf(dialog), TextOf(dialog), u"", {}};
  for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    std::u16string cls = ClassOf(child);
    LONG style = GetWindowLongW(child, GWL_STYLE);
    // Only visible push buttons count as buttons: BS_PUSHBUTTON and BS_DEFPUSHBUTTON are the two
    // lowest button types.
    if (cls == u"Button" && (style & BS_TYPEMASK) <= BS_DEFPUSHBUTTON && IsWindowVisible(child))
      seen.buttons.push_back(TextOf(child));
    // The message, or the prompt: the longest text of the dialog.
    if (cls == u"Static" && (style & SS_TYPEMASK) != SS_ICON && TextOf(child).size() > seen.text.size())
      seen.text = TextOf(child);
  }
  return seen;
}

// The text of the item selected in the folder tree of a browse-for-folder dialog.
std::u16string SelectedFolderName(HWND dialog) {
  // The tree may be a direct child or sit one level deeper, inside a child window.
  HWND tree = FindWindowExW(dialog, nullptr, WC_TREEVIEWW, nullptr);
  for (HWND child = GetWindow(dialog, GW_CHILD); !tree && child; child = GetWindow(child, GW_HWNDNEXT))
    tree = FindWindowExW(child, nullptr, WC_TREEVIEWW, nullptr);
  if (!tree) return {};
  wchar_t text[MAX_PATH] = {};
  TVITEMW item{};
  item.mask = TVIF_TEXT;
  item.hItem = TreeView_GetSelection(tree);
  item.pszText = text;
  item.cchTextMax = MAX_PATH;
  // No selection in the tree, or a failed read, gives an empty name.
  if (!item.hItem || !TreeView_GetItem(tree, &item)) return {};
  return platform::Narrow16(text);
}

std::u16string LastPart(std::u16string path) {
  while (!path.empty() && path.back() == u'\\') path.pop_back();
  return path.substr(path.rfind(u'\\') + 1);
}

// The dialog fills its tree while it runs (slowly on a busy machine), so the selection is repeated
// until it holds, for a while measured in time, not in tries.
bool SelectFolder(HWND dialog, const std::u16string& path) {
  std::wstring wide = platform::Wide(path);
  // The attempts go on for up to 20 seconds, 20 ms apart.
  const ULONGLONG deadline = GetTickCount64() + 20000;
  do {
    SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
    ProcessMessages();
    // Only the last part of the path is compared, since that is the text a tree item shows.
    if (SelectedFolderName(dialog) == LastPart(path)) return true;
    Sleep(20);
  } while (GetTickCount64() < deadline);
  return false;
}

void PressButton(HWND dialog, int id) {
  // Without a control of that id, the same click is sent to the dialog as a command.
  if (HWND button = GetDlgItem(dialog, id))
    SendMessageW(button, BM_CLICK, 0, 0);
  else
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
}

// The way out of a system dialog that nobody expected: its cancel, no or OK button.
void Dismiss(HWND dialog) {
  // Cancel is tried first, then No, then OK; a dialog with none of them is sent WM_CLOSE.
  for (int id : {IDCANCEL, IDNO, IDOK}) {
    if (GetDlgItem(dialog, id)) {
      PressButton(dialog, id);
      return;
    }
  }
  PostMessageW(dialog, WM_CLOSE, 0, 0);
}

}  // namespace

DialogAnswers::DialogAnswers() {
  // The static timer callback reaches the instance only through the single global pointer, hence
  // the one-at-a-time rule.
  if (activeAnswers) throw std::logic_error("only one DialogAnswers at a time");
  activeAnswers = this;
  // A timer with no window calls OnTimer from any message loop of this thread; the id it returns
  // is what KillTimer needs.
  timer_ = SetTimer(nullptr, 0, 20, OnTimer);
}

DialogAnswers::~DialogAnswers() {
  KillTimer(nullptr, timer_);
  activeAnswers = nullptr;
}

DialogAnswers& DialogAnswers::Add(Answer answer) {
  answers_.push_back(std::move(answer));
  return *this;
}

DialogAnswers& DialogAnswers::MessageBox(int button) {
  return Add(Answer{Kind::MessageBox, button, u"", nullptr});
}

DialogAnswers& DialogAnswers::Form(std::u16string name, std::function<void(UiDriver&)> script) {
  return Add(Answer{Kind::Form, 0, std::move(name), std::move(script)});
}

DialogAnswers& DialogAnswers::FileDialog(std::u16string path) {
  return Add(Answer{Kind::File, 0, std::move(path), nullptr});
}

DialogAnswers& DialogAnswers::FolderDialog(std::u16string path) {
  return Add(Answer{Kind::Folder, 0, std::move(path), nullptr});
}

DialogAnswers& DialogAnswers::Cancel() {
  return Add(Answer{Kind::Cancel, 0, u"", nullptr});
}

void CALLBACK DialogAnswers::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
  if (activeAnswers) activeAnswers->Poll();
}

BOOL CALLBACK DialogAnswers::CollectWindow(HWND hwnd, LPARAM data) {
  reinterpret_cast<std::vector<HWND>*>(data)->push_back(hwnd);
  return TRUE;
}

void DialogAnswers::Poll() {
  std::vector<HWND> windows;
  // Only the top-level windows of this thread are collected.
  EnumThreadWindows(GetCurrentThreadId(), CollectWindow, reinterpret_cast<LPARAM>(&windows));
  for (HWND hwnd : windows) {
    if (!IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) continue;
    if (std::find(handled_.begin(), handled_.end(), hwnd) != handled_.end()) continue;
    ui::Form* form = ui::Form::FromHandle(hwnd);
    // A program form counts only while it is modal; other windows count by the standard dialog
    // class name.
    bool dialog = form ? form->IsModal() : ClassOf(hwnd) == u"#32770";
    if (!dialog) continue;
    // The window is marked handled before it is answered, so a nested poll during the answer does
    // not pick it up again.
    handled_.push_back(hwnd);
    Handle(hwnd);
    return;  // the window list may have changed meanwhile
  }
  // Forget windows that are gone, so that a new window with a reused handle counts as new.
  handled_.erase(std::remove_if(handled_.begin(), handled_.end(),
                                [](HWND h) { return !IsWindow(h) || !IsWindowVisible(h); }),
                 handled_.end());
}

void DialogAnswers::Handle(HWND dialog) {
  ui::Form* form = ui::Form::FromHandle(dialog);
  // Program forms are described by name and caption; system dialogs are read from their child
  // windows.
  SeenDialog seen = form ? SeenDialog{form->Name(), form->Caption(), u"", {}} : Read(dialog);
  seen_.push_back(seen);
  // With no answer left, the dialog is still closed, so the test cannot hang on it.
  if (next_ >= answers_.size()) {
    problems_.push_back("unexpected dialog " + text::ToUtf8(seen.name) + " \"" + text::ToUtf8(seen.caption) +
                        "\": " + text::ToUtf8(seen.text));
    if (form)
      form->Close();
    else
      Dismiss(dialog);
    return;
  }
  // The index moves on before answering, so a dialog opened by this answer takes the following
  // one; the answer is copied so that answers added meanwhile cannot move it in memory.
  const Answer answer = answers_[next_++];
  if (form)
    AnswerForm(dialog, answer);
  else
    AnswerSystemDialog(dialog, answer, seen_.back());
}

void DialogAnswers::AnswerForm(HWND dialog, const Answer& answer) {
  ui::Form& form = *ui::Form::FromHandle(dialog);
  if (answer.kind == Kind::Cancel) {
    form.Close();
    return;
  }
  // A Cancel answer fits any form; any other answer must be a Form answer with this form's name.
  if (answer.kind != Kind::Form || answer.text != form.Name()) {
    problems_.push_back("form " + text::ToUtf8(form.Name()) + " appeared where another answer was due");
    form.Close();
    return;
  }
  try {
    UiDriver driver(form);
    // The script should close the form; if it throws, the form is closed here, provided it still
    // exists and is modal.
    answer.script(driver);
  } catch (const std::exception& error) {
    problems_.push_back("script for " + text::ToUtf8(form.Name()) + " failed: " + error.what());
    if (IsWindow(dialog) && form.IsModal()) form.Close();
  }
}

void DialogAnswers::AnswerSystemDialog(HWND dialog, const Answer& answer, SeenDialog& seen) {
  switch (answer.kind) {
    case Kind::MessageBox:
      // The button must exist in the dialog: IDNO on a box that has only OK is reported, and the
      // dialog is dismissed.
      if (!GetDlgItem(dialog, answer.button)) {
        problems_.push_back("dialog \"" + text::ToUtf8(seen.caption) + "\" has no button " +
                            std::to_string(answer.button));
        Dismiss(dialog);
        return;
      }
      PressButton(dialog, answer.button);
      return;
    case Kind::File: {
      // The name box is looked up as the combo box first and as the plain edit second.
      HWND name = GetDlgItem(dialog, kFileNameCombo);
      if (!name) name = GetDlgItem(dialog, kFileNameEdit);
      if (!name) {
        problems_.push_back("dialog \"" + text::ToUtf8(seen.caption) + "\" is no file dialog");
        Dismiss(dialog);
        return;
      }
      // The typed name replaces whatever the box held before OK is pressed.
      SetWindowTextW(name, platform::Wide(answer.text).c_str());
      PressButton(dialog, IDOK);
      return;
    }
    case Kind::Folder:
      if (!SelectFolder(dialog, answer.text))
        problems_.push_back("the folder dialog did not select " + text::ToUtf8(answer.text));
      // OK is pressed even when the selection did not hold; the mismatch is only reported.
      PressButton(dialog, IDOK);
      return;
    case Kind::Cancel:
      PressButton(dialog, IDCANCEL);
      return;
    case Kind::Form:
      // A Form answer cannot fit a system dialog, so it is used up and the dialog is dismissed.
      problems_.push_back("system dialog \"" + text::ToUtf8(seen.caption) + "\" appeared where form " +
                          text::ToUtf8(answer.text) + " was due");
      Dismiss(dialog);
      return;
  }
}

}  // namespace zn::ui
