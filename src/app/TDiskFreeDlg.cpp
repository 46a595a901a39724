/*
 * Shows the free-space warning as three panels stacked on the same place, of which the caller
 * leaves one visible. The constructor creates every label at a placeholder position. Arrange then
 * measures each wrapped text, stacks the info text, three caption-value rows and the notice in
 * each panel, and sizes the window to the tallest visible panel. Arrange runs at construction and
 * again when the form shows, because ShowFolderShortage or the caller changes texts in between.
 */
#include "app/TDiskFreeDlg.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "backup/FreeSpaceCheck.h"
#include "foundation/Paths.h"
#include "foundation/SizeFormat.h"
#include "text/Format.h"
#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

// The starting height assumes a 170-pixel panel; Arrange replaces it with the measured one.
constexpr int kWidth = 480, kPanelHeight = 170, kHeight = kPanelHeight + 2 * ui::kMargin + ui::kButtonHeight;
constexpr int kInner = kWidth - 2 * ui::kMargin;
// Captions run from the margin to x 240, and values start at x 240 and are kInner - 240 wide.
constexpr int kValue = 240, kValueWidth = kInner - kValue;
// Each caption-value row sits 22 pixels below the previous one, so the three rows take 66.
constexpr int kRowStep = 22;
// Every panel gets the same rectangle at the window's top left; they overlap, and only visibility
// tells them apart.
const ui::Rect kPanel{0, 0, kWidth, kPanelHeight};

ui::Rect Text(int top) {
  return {ui::kMargin, top, kInner, ui::kLabelHeight};
}
ui::Rect Row(int top) {
  return {ui::kMargin, top, kValue - ui::kMargin, ui::kLabelHeight};
}
ui::Rect ValueRow(int top) {
  return {kValue, top, kValueWidth, ui::kLabelHeight};
}

// A wrapped text at top, as high as it needs; gives the bottom of it.
int PlaceText(ui::Label& text, int top) {
  // The height never drops below a single label line, even for an empty text.
  const int height = std::max(ui::kLabelHeight, text.NeededHeight());
  text.SetBounds({ui::kMargin, top, kInner, height});
  return top + height;
}

}  // namespace

// Rows and notices start at Row(0) and Text(0); their real tops come from Arrange.
TDiskFreeDlg::TDiskFreeDlg(ui::Form* owner, int dpi)
    : Form(owner, u"TDiskFreeDlg", {.caption = u"Achtung!", .clientSize = {kWidth, kHeight}, .dpi = dpi}),
      PanelDiskFull(*this, u"PanelDiskFull", kPanel),
      LblDiskFullInfo(
          PanelDiskFull, u"LblDiskFullInfo", Text(ui::kMargin),
          u"Für das Anlegen eines Backups wird der von Ihnen eingestellte Backup-Ordner genutzt. Der "
          u"Speicherplatz wird jedoch nicht für das Anlegen des Backups ausreichen!"),
      LblTempOrdnerCaption(PanelDiskFull, u"LblTempOrdnerCaption", Row(0), backup::kShortageFolderCaption),
      LblTempOrdner(PanelDiskFull, u"LblTempOrdner", ValueRow(0), u""),
      LblDiskFreeCaption(PanelDiskFull, u"LblDiskFreeCaption", Row(0), backup::kShortageFreeCaption),
      LblDiskFree(PanelDiskFull, u"LblDiskFree", ValueRow(0), u""),
      LblBackupSizeCaption(PanelDiskFull, u"LblBackupSizeCaption", Row(0), backup::kShortageExpectedCaption),
      LblBackupSize(PanelDiskFull, u"LblBackupSize", ValueRow(0), u""),
      LblDiskFullNotice(
          PanelDiskFull, u"LblDiskFullNotice", Text(0),
          u"Stellen Sie sicher, dass genügend Speicherplatz für das Anlegen des Backups vorhanden ist!"),
      PanelLWError(*this, u"PanelLWError", kPanel),
      lblWarning(PanelLWError, u"lblWarning", Text(ui::kMargin),
                 u"Das von Ihnen angegebene Laufwerk %s ist derzeit nicht verfügbar!"),
      pnlDeviceRestore(*this, u"pnlDeviceRestore", kPanel),
      LblDeviceInfo(
          pnlDeviceRestore, u"LblDeviceInfo", Text(ui::kMargin),
          u"Für das Wiederherstellen der Daten wird der verfügbare Speicherplatz nicht mehr ausreichen!"),
      lblDeviceCaption(pnlDeviceRestore, u"lblDeviceCaption", Row(0), u"Laufwerk:"),
      lblDevice(pnlDeviceRestore, u"lblDevice", ValueRow(0), u""),
      lblDeviceFreeCaption(pnlDeviceRestore, u"lblDeviceFreeCaption", Row(0), backup::kShortageFreeCaption),
      lblDeviceFree(pnlDeviceRestore, u"lblDeviceFree", ValueRow(0), u""),
      lblDataSizeCaption(pnlDeviceRestore, u"lblDataSizeCaption", Row(0), u"Zu erwartende Größe der Daten:"),
      lblDataSize(pnlDeviceRestore, u"lblDataSize", ValueRow(0), u""),
      LblDeviceNotice(pnlDeviceRestore, u"LblDeviceNotice", Text(0),
                      u"Stellen Sie sicher, dass genügend Speicherplatz frei ist!"),
      BtnOK(*this, u"BtnOK",
            {kWidth - ui::kMargin - ui::kButtonWidth, 0, ui::kButtonWidth, ui::kButtonHeight}, u"OK",
            ui::ModalResult::Ok) {
  // Only the long texts wrap; the caption and value rows stay one line each.
  for (ui::Label* text :
       {&LblDiskFullInfo, &LblDiskFullNotice, &lblWarning, &LblDeviceInfo, &LblDeviceNotice})
    text->SetWordWrap(true);
  for (ui::Label* notice : {&LblDiskFullNotice, &lblWarning, &LblDeviceNotice})
    notice->SetTextColor(ui::kNoticeColor);
  for (ui::Label* value :
       {&LblTempOrdner, &LblDiskFree, &LblBackupSize, &lblDevice, &lblDeviceFree, &lblDataSize})
    value->SetFont({.bold = true});
  // A long folder path is shortened with a path-style ellipsis to fit the value column.
  LblTempOrdner.SetEllipsis(ui::Ellipsis::Path);
  // The backup panel is the one shown by default; ShowFolderShortage or the caller swaps in
  // another.
  PanelLWError.SetVisible(false);
  pnlDeviceRestore.SetVisible(false);
  SetDefaultButton(&BtnOK);
  SetCancelButton(&BtnOK);
  SetActiveControl(&BtnOK);
  // The caller fills the texts before showing the dialog; then each text gets the height it needs.
  onShow = [this] { Arrange(); };
  // Arranging once here gives the window a consistent size even before it is shown.
  Arrange();
}

// The panels one under the other's place: each wrapped text as high as it needs, the rows of
// caption and value between; the window as high as the highest panel that is shown.
void TDiskFreeDlg::ShowFolderShortage(const std::u16string& folder, int64_t freeBytes, uint64_t neededBytes,
                                      char16_t decimal) {
  // A negative free size selects the unreachable-drive panel in place of the backup panel, and the
  // warning's %s gets the drive part of the folder.
  if (freeBytes < 0) {
    PanelDiskFull.SetVisible(false);
    PanelLWError.SetVisible(true);
    lblWarning.SetCaption(text::Format(lblWarning.Caption(), {foundation::DrivePart(folder)}));
    return;
  }
  LblTempOrdner.SetCaption(folder);
  LblDiskFree.SetCaption(foundation::FormatSize(freeBytes, decimal));
  // The needed size is cast to int64_t for FormatSize, and decimal is passed through as the
  // separator character.
  LblBackupSize.SetCaption(foundation::FormatSize(static_cast<int64_t>(neededBytes), decimal));
}

void TDiskFreeDlg::Arrange() {
  // Places one panel's info text, three rows and notice, and returns the panel height 2·kMargin +
  // 2·kGap + 66 + info height + notice height. For example, a 30-pixel info and a 15-pixel notice
  // give 2·kMargin + 2·kGap + 111.
  const auto values = [](ui::Label& info, const std::array<std::pair<ui::Label*, ui::Label*>, 3>& rows,
                         ui::Label& notice) {
    int top = PlaceText(info, ui::kMargin) + ui::kGap;
    for (const auto& [caption, value] : rows) {
      caption->SetBounds(Row(top));
      value->SetBounds(ValueRow(top));
      top += kRowStep;
    }
    return PlaceText(notice, top + ui::kGap) + ui::kMargin;
  };
  // Heights are measured for all three panels, hidden ones included, so every panel is sized; only
  // the visible ones set the window height.
  const int heights[] = {values(LblDiskFullInfo,
                                {{{&LblTempOrdnerCaption, &LblTempOrdner},
                                  {&LblDiskFreeCaption, &LblDiskFree},
                                  {&LblBackupSizeCaption, &LblBackupSize}}},
                                LblDiskFullNotice),
                         PlaceText(lblWarning, ui::kMargin) + ui::kMargin,
                         values(LblDeviceInfo,
                                {{{&lblDeviceCaption, &lblDevice},
                                  {&lblDeviceFreeCaption, &lblDeviceFree},
                                  {&lblDataSizeCaption, &lblDataSize}}},
                                LblDeviceNotice)};
  ui::Panel* panels[] = {&PanelDiskFull, &PanelLWError, &pnlDeviceRestore};
  int height = 0;
  for (size_t i = 0; i < std::size(panels); ++i) {
    panels[i]->SetBounds({0, 0, kWidth, heights[i]});
    // Only visible panels count, so with the drive panel shown alone the window fits that single
    // warning text.
    if (panels[i]->Visible()) height = std::max(height, heights[i]);
  }
  // The button sits right below the panel area, and the client height adds the button and one
  // margin.
  BtnOK.SetBounds({kWidth - ui::kMargin - ui::kButtonWidth, height, ui::kButtonWidth, ui::kButtonHeight});
  SetClientSize({kWidth, height + ui::kButtonHeight + ui::kMargin});
}

}  // namespace zn::app
