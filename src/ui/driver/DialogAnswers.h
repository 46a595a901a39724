#pragma once
// Answers the dialogs that appear while a test works a form: message boxes, file and folder
// dialogs, and our own modal forms. The answers are given in order; each one is used for the
// next dialog that appears. While an answer is being given, further dialogs are answered too
// (a script may open a message box). A dialog that appears without an answer is cancelled and
// counts as a problem, so that a test never hangs on it.

#include <functional>
#include <string>
#include <vector>

#include <windows.h>

namespace zn::ui {

class UiDriver;

struct SeenDialog {
  std::u16string name;  // our forms: the form's name; system dialogs: their window class
  std::u16string caption;
  std::u16string text;  // system dialogs: the message or prompt
  std::vector<std::u16string> buttons;
};

class DialogAnswers {
 public:
  DialogAnswers();
  ~DialogAnswers();
  DialogAnswers(const DialogAnswers&) = delete;
  DialogAnswers& operator=(const DialogAnswers&) = delete;

  // A message box: press the button with this identifier (IDYES, IDNO, IDOK, ...).
  DialogAnswers& MessageBox(int button);
  // Our form of this name: the script works it through a driver and closes it.
  DialogAnswers& Form(std::u16string name, std::function<void(UiDriver&)> script);
  // An open or save dialog: type the file name and press OK.
  DialogAnswers& FileDialog(std::u16string path);
  // The browse-for-folder dialog: select the folder and press OK.
  DialogAnswers& FolderDialog(std::u16string path);
  // Any dialog: cancel it.
  DialogAnswers& Cancel();

  const std::vector<SeenDialog>& Seen() const { return seen_; }
  size_t Pending() const { return answers_.size() - next_; }
  // Unexpected dialogs, answers that did not fit, failed scripts; empty when all went to plan.
  const std::vector<std::string>& Problems() const { return problems_; }

 private:
  enum class Kind { MessageBox, Form, File, Folder, Cancel };
  struct Answer {
    Kind kind;
    int button = 0;
    std::u16string text;
    std::function<void(UiDriver&)> script;
  };
  static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
  static BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM data);
  void Poll();
  void Handle(HWND dialog);
  void AnswerSystemDialog(HWND dialog, const Answer& answer, SeenDialog& seen);
  void AnswerForm(HWND dialog, const Answer& answer);
  DialogAnswers& Add(Answer answer);

  UINT_PTR timer_ = 0;
  std::vector<Answer> answers_;
  size_t next_ = 0;
  std::vector<HWND> handled_;
  std::vector<SeenDialog> seen_;
  std::vector<std::string> problems_;
};

}  // namespace zn::ui
