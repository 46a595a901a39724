#include "app/tools/TOAddressbookResetDlg.h"

#include "app/tools/AddressBookView.h"
#include "ui/MessageLoop.h"
#include "ui/portable/Metrics.h"

namespace zn::app::tools {
namespace {

constexpr int kWidth = 470, kHeight = 305;
constexpr int kInner = kWidth - 2 * ui::kMargin;
constexpr int kButtonTop = kHeight - ui::kMargin - ui::kButtonHeight;
const std::vector<ui::Rect> kButtons =
    ui::ButtonRowRight(kWidth - ui::kMargin, kButtonTop, {150, ui::kButtonWidth});

constexpr char16_t kInfo[] =
    u"Das Adressbuch in Outlook ist eine andere Ansicht der Kontakte und wird beim Verfassen einer Mail "
    u"eingeblendet, wenn Sie auf AN: klicken. Unter Umständen ist das Adressbuch leer oder zeigt falsche "
    u"Einträge an. Im Bereich KONTAKTE haben Sie in den Eigenschaften jedoch keine Möglichkeit, einen "
    u"Kontakteordner als Anzeige im Adressbuch zu markieren, da das entsprechende Optionsfeld ausgegraut ist "
    u"und somit nicht geändert werden kann.";
constexpr char16_t kInfo2[] =
    u"Mit Hilfe dieser Funktion können Sie den fehlerhaften Eintrag in der Registry korrigieren, so dass die "
    u"Option in den Eigenschaften der Kontakte wieder wählbar ist.";

}  // namespace

TOAddressbookResetDlg::TOAddressbookResetDlg(ui::Form* owner, ToolContext context, std::function<void()> help,
                                             int dpi)
    : Form(owner, u"TOAddressbookResetDlg",
           {.caption = u"Adressbuch-Ansicht korrigieren", .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      LblInfo(*this, u"LblInfo", {ui::kMargin, ui::kMargin, kInner, 100}, kInfo),
      LblInfo2(*this, u"LblInfo2", {ui::kMargin, 116, kInner, 45}, kInfo2),
      LblPrompt(*this, u"LblPrompt", {ui::kMargin, 170, kInner, 30},
                u"Wählen Sie das Outlook-Profil aus, in dem das Adressbuchproblem besteht."),
      LblProfile(*this, u"LblProfile", {ui::kMargin, 213, 50, 17}, u"&Profil:"),
      CmbProfile(*this, u"CmbProfile", {ui::kMargin + 56, 210, kInner - 56, 23}),
      btnHelp(*this, u"btnHelp", {ui::kMargin, kButtonTop, ui::kButtonWidth, ui::kButtonHeight}, u"&Hilfe"),
      btnRepair(*this, u"btnRepair", kButtons[0], u"Registry &korrigieren"),
      btnClose(*this, u"btnClose", kButtons[1], u"&Schließen", ui::ModalResult::Cancel),
      context_(std::move(context)),
      profiles_(ProfileChoices(context_)) {
  LblInfo.SetWordWrap(true);
  LblInfo2.SetWordWrap(true);
  LblPrompt.SetWordWrap(true);
  for (const ProfileChoice& profile : profiles_) CmbProfile.Add(profile.caption, profile.name);
  if (profiles_.size() == 1) CmbProfile.SetSelectedIndex(0);
  btnRepair.SetEnabled(CmbProfile.SelectedIndex() >= 0);
  CmbProfile.onChange = [this] { btnRepair.SetEnabled(CmbProfile.SelectedIndex() >= 0); };
  btnHelp.onClick = std::move(help);
  btnRepair.onClick = [this] { btnRepairClick(); };
  SetCancelButton(&btnClose);
  SetActiveControl(&CmbProfile);
  context_.keepResponsive = [] { ui::ProcessMessages(); };
}

void TOAddressbookResetDlg::btnRepairClick() {
  const int chosen = CmbProfile.SelectedIndex();
  if (chosen < 0) return;
  btnRepair.SetEnabled(false);
  btnClose.SetEnabled(false);
  RepairAddressBookView(context_, profiles_[chosen].name);
  btnRepair.SetEnabled(true);
  btnClose.SetEnabled(true);
}

}  // namespace zn::app::tools
