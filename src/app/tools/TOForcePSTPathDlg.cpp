/*
 * Builds the dialog that sets the folder for new Outlook data files, with fixed pixel positions
 * and the dpi passed on to the form. Each time the form is shown, the edit gets the forced folder
 * and the label gets the folder in effect, both read through the tool context. A folder chosen by
 * browsing goes through BrowsedDataFolder before it lands in the edit. The change button hands the
 * edit's text to ChangeDataFolder and closes with Ok only when that reports Changed.
 */
#include "app/tools/TOForcePSTPathDlg.h"

#include "app/tools/DefaultDataFolder.h"
#include "ui/CommonDialogs.h"
#include "ui/portable/Metrics.h"

namespace zn::app::tools {
namespace {

constexpr int kWidth = 470, kHeight = 320;
// kInner is the width between the two margins, which the full-width labels use.
constexpr int kInner = kWidth - 2 * ui::kMargin;
// The browse button sits at the right margin, and the edit ends 6 pixels before it: its width is
// kInner - kBrowseWidth - 6.
constexpr int kBrowseWidth = 30;
constexpr int kButtonTop = kHeight - ui::kMargin - ui::kButtonHeight;
// One rectangle per given width; the change and close buttons take them in that order.
const std::vector<ui::Rect> kButtons =
    ui::ButtonRowRight(kWidth - ui::kMargin, kButtonTop, {150, ui::kButtonWidth});

constexpr char16_t kInfo[] =
    u"Outlook verwendet einen internen Standardpfad zum Anlegen von neuen Datendateien. Dieser liegt "
    u"standardmäßig immer auf der primären Festplatte.  Speziell beim Anlegen von IMAP- und Exchange-Konten "
    u"haben Sie keine Möglichkeit, ein anderes Verzeichnis anzugeben.\r\n\r\nGeben Sie hier das Verzeichnis "
    u"an, "
    u"in das die Datendateien abgelegt werden sollen. Wenn kein Verzeichnis angegeben wird oder nicht "
    u"angelegt "
    u"werden kann, verwendet Outlook automatisch wieder die Standardpfade. Achtung: vorhandene Datendateien "
    u"werden nicht automatsich verschoben!";

}  // namespace

TOForcePSTPathDlg::TOForcePSTPathDlg(ui::Form* owner, ToolContext context, std::function<void()> help,
                                     int dpi)
    : Form(owner, u"TOForcePSTPathDlg",
           {.caption = u"Outlook Standardverzeichnis ändern", .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      LblInfo(*this, u"LblInfo", {ui::kMargin, ui::kMargin, kInner, 155}, kInfo),
      LblCurrentCaption(*this, u"LblCurrentCaption", {ui::kMargin, 174, kInner, 17},
                        u"Aktuell lautet das Standardverzeichnis:"),
      LblCurrent(*this, u"LblCurrent", {ui::kMargin + 12, 193, kInner - 12, 17}, u""),
      LblNew(*this, u"LblNew", {ui::kMargin, 222, kInner, 17}, u"Neues Standardverzeichnis angeben:"),
      EdtFolder(*this, u"EdtFolder", {ui::kMargin, 242, kInner - kBrowseWidth - 6, 23}),
      btnBrowse(*this, u"btnBrowse", {kWidth - ui::kMargin - kBrowseWidth, 242, kBrowseWidth, 23}, u"..."),
      btnHelp(*this, u"btnHelp", {ui::kMargin, kButtonTop, ui::kButtonWidth, ui::kButtonHeight}, u"&Hilfe"),
      btnChange(*this, u"btnChange", kButtons[0], u"&Verzeichnis ändern"),
      btnClose(*this, u"btnClose", kButtons[1], u"&Schließen", ui::ModalResult::Cancel),
      context_(std::move(context)) {
  LblInfo.SetWordWrap(true);
  LblNew.SetFont({.bold = true});
  LblCurrent.SetWordWrap(false);
  // Wrapping is off and the label is one line high, so long paths are shortened with a path
  // ellipsis.
  LblCurrent.SetEllipsis(ui::Ellipsis::Path);
  LblCurrent.SetShowAmpersand(true);
  btnHelp.onClick = std::move(help);
  btnBrowse.SetHint(u"Verzeichnis wählen");
  btnBrowse.onClick = [this] { btnBrowseClick(); };
  btnChange.onClick = [this] { btnChangeClick(); };
  // The values are filled on show rather than in the constructor, so they are read fresh each time
  // the form appears.
  onShow = [this] {
    EdtFolder.SetText(ForcedDataFolder(context_));
    LblCurrent.SetCaption(CurrentDataFolder(context_));
  };
  SetDefaultButton(&btnChange);
  SetCancelButton(&btnClose);
  SetActiveControl(&EdtFolder);
}

void TOForcePSTPathDlg::btnBrowseClick() {
  const std::optional<std::u16string> chosen =
      ui::ChooseFolder(this, u"Wählen Sie das Verzeichnis für neue Outlook-Datendateien:", EdtFolder.Text());
  // A cancelled folder choice leaves the edit as it was.
  if (chosen) EdtFolder.SetText(BrowsedDataFolder(context_, *chosen));
}

void TOForcePSTPathDlg::btnChangeClick() {
  // Any other outcome keeps the dialog open, so the user can correct the folder.
  if (ChangeDataFolder(context_, EdtFolder.Text()) == FolderChange::Changed)
    SetModalResult(ui::ModalResult::Ok);
}

}  // namespace zn::app::tools
