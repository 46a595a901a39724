/*
 * Shows the uninstaller's window and runs the removal from it. The window first explains what will
 * be removed. Clicking the uninstall button reveals a panel of four step rows and calls
 * RunUninstall with a StepsShown observer. That observer turns the step numbers, which start at 1,
 * into indexes of the mark and step label arrays: a step's label is bold while it runs, gets a red
 * Marlett mark when it is done, and is greyed out when it is skipped. The observer also pumps
 * messages so the window repaints during the run. After a cancelled run both buttons are enabled
 * again, and any other outcome closes the window.
 */
#include "setup/program/UninstallWindow.h"

#include <windows.h>

#include "setup/UninstallRun.h"
#include "text/Format.h"
#include "ui/MessageLoop.h"
#include "ui/portable/Metrics.h"

namespace zn::setup {
namespace {

constexpr int kWidth = kSetupWidth, kHeight = 300;
constexpr int kLeft = 24, kInner = kWidth - 2 * kLeft;
// The progress panel's height, 8 + 4 * 22 + 6 = 102, holds the four rows that start at 8 and are
// kRow apart.
constexpr int kProgressTop = 134, kRow = 22;
constexpr int kButtonTop = kHeight - ui::kMargin - ui::kButtonHeight;
const std::vector<ui::Rect> kButtons =
    ui::ButtonRowRight(kWidth - ui::kMargin, kButtonTop, {180, ui::kButtonWidth});

// Row n - 1 shows step n as RunUninstall reports it, so this order must follow the step numbering.
constexpr const char16_t* kStepTexts[] = {u"Programmdateien entfernen", u"Datendateien entfernen",
                                          u"Startmenü und Desktop aktualisieren",
                                          u"Entfernen der Registrierungsschlüssel"};
// The check mark and the cross of the Marlett symbol font.
constexpr char16_t kCheckMark[] = u"a";
constexpr char16_t kCross[] = u"r";

// For example, row 2 lies at y = 8 + 2 * 22 = 52 inside the progress panel, and its mark sits at
// the same y to the left of the step text.
ui::Rect MarkRect(int index) {
  return {8, 8 + index * kRow, 16, 17};
}
ui::Rect StepRect(int index) {
  return {30, 8 + index * kRow, kInner - 40, 17};
}

class StepsShown : public UninstallObserver {
 public:
  explicit StepsShown(UninstallWindow& window) : w_(window) {}
  // Steps are numbered from 1 to 4, so step n addresses index n - 1 of both arrays.
  void StepStarted(int step) override { w_.LblSteps[step - 1].SetFont({.bold = true}); }
  void StepDone(int step, bool cross) override {
    w_.LblSteps[step - 1].SetFont({});
    // cross picks the cross instead of the check mark, and the mark becomes visible only here,
    // because the constructor hides all four.
    w_.LblMarks[step - 1].SetCaption(cross ? kCross : kCheckMark);
    w_.LblMarks[step - 1].SetVisible(true);
  }
  void StepSkipped(int step) override {
    w_.LblSteps[step - 1].SetFont({});
    // A skipped step is greyed out and gets no mark.
    w_.LblSteps[step - 1].SetEnabled(false);
  }
  // RunUninstall calls this while it works, so the window can repaint its marks and bold labels.
  void HandleMessages() override { ui::ProcessMessages(); }

 private:
  UninstallWindow& w_;
};

}  // namespace

UninstallWindow::UninstallWindow(SetupPorts& ports, UninstallInfo info, std::u16string infoPath,
                                 std::u16string ownPath, int dpi)
    : Form(nullptr, u"TUninstallForm", SetupWindowOptions(kHeight, dpi)),
      Header(*this, kWidth),
      LblInfo(*this, u"LblInfo", {kLeft, 74, kInner, 50}, u""),
      PnlProgress(*this, u"PnlProgress", {kLeft, kProgressTop, kInner, 8 + 4 * kRow + 6}),
      LblMarks{ui::Label(PnlProgress, u"LblMark1", MarkRect(0), kCheckMark),
               ui::Label(PnlProgress, u"LblMark2", MarkRect(1), kCheckMark),
               ui::Label(PnlProgress, u"LblMark3", MarkRect(2), kCheckMark),
               ui::Label(PnlProgress, u"LblMark4", MarkRect(3), kCheckMark)},
      LblSteps{ui::Label(PnlProgress, u"LblStep1", StepRect(0), kStepTexts[0]),
               ui::Label(PnlProgress, u"LblStep2", StepRect(1), kStepTexts[1]),
               ui::Label(PnlProgress, u"LblStep3", StepRect(2), kStepTexts[2]),
               ui::Label(PnlProgress, u"LblStep4", StepRect(3), kStepTexts[3])},
      BvlButtons(*this, u"BvlButtons", {ui::kMargin, kButtonTop - ui::kMargin, kWidth - 2 * ui::kMargin, 2}),
      BtnUninstall(*this, u"BtnUninstall", kButtons[0], u"Deinstallation durchführen"),
      BtnCancel(*this, u"BtnCancel", kButtons[1], u"Abbrechen", ui::ModalResult::Cancel),
      ports_(ports),
      info_(std::move(info)),
      infoPath_(std::move(infoPath)),
      ownPath_(std::move(ownPath)) {
  RemoveSystemMenu(*this);
  Header.Show(u"Deinstallation", u"Sie sind dabei, die Software zu deinstallieren.");
  Header.ShowIconOf(ownPath_);
  const std::u16string& name = info_.applicationName;
  LblInfo.SetCaption(
      text::Format(u"Es soll das Produkt \"%s\" deinstalliert werden, klicken Sie auf \"Deinstallation "
                   u"durchführen\" um die "
                   u"Deinstallation zu beginnen. Wählen Sie \"Abbrechen\", um %s nicht zu deinstallieren.",
                   {name, name}));
  // With ampersands shown, an '&' in the product name appears as itself in the text.
  LblInfo.SetShowAmpersand(true);
  for (ui::Label& mark : LblMarks) {
    // Marlett is the symbol font in which "a" and "r" draw as a check mark and a cross.
    mark.SetFont({.face = u"Marlett"});
    mark.SetTextColor(ui::kRed);
    mark.SetVisible(false);
  }
  // The step panel stays hidden until the uninstall button is clicked.
  PnlProgress.SetVisible(false);
  BtnUninstall.onClick = [this] { BtnUninstallClick(); };
  BtnCancel.onClick = [this] { Close(); };
  SetCancelButton(&BtnCancel);
  SetActiveControl(&BtnUninstall);
  onShow = [this] { SetForegroundWindow(Handle()); };
}

void UninstallWindow::BtnUninstallClick() {
  PnlProgress.SetVisible(true);
  // Both buttons are disabled during the run, because HandleMessages keeps processing input and a
  // click could otherwise start a second run or close the window.
  BtnUninstall.SetEnabled(false);
  BtnCancel.SetEnabled(false);
  StepsShown steps(*this);
  UninstallReport report = RunUninstall(ports_, info_, infoPath_, ownPath_, Caption(), steps);
  // After a cancelled run the user can start the removal again or leave.
  if (report.outcome == UninstallOutcome::Cancelled) {
    BtnUninstall.SetEnabled(true);
    BtnCancel.SetEnabled(true);
    return;
  }
  // setup_main sets quit-on-close, so closing here also ends the message loop.
  Close();
}

}  // namespace zn::setup
