#include "app/TDiskFreeDlg.h"

#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 480, kPanelHeight = 170, kHeight = kPanelHeight + 2 * ui::kMargin + ui::kButtonHeight;
constexpr int kInner = kWidth - 2 * ui::kMargin;
constexpr int kValue = 220, kValueWidth = kInner - kValue;
const ui::Rect kPanel{0, 0, kWidth, kPanelHeight};

ui::Rect Row(int row) {
  return {ui::kMargin, 58 + row * 22, kValue - ui::kMargin, 15};
}
ui::Rect ValueRow(int row) {
  return {kValue, 58 + row * 22, kValueWidth, 15};
}

}  // namespace

TDiskFreeDlg::TDiskFreeDlg(ui::Form* owner)
    : Form(owner, u"TDiskFreeDlg", {.caption = u"Achtung!", .clientSize = {kWidth, kHeight}}),
      PanelDiskFull(*this, u"PanelDiskFull", kPanel),
      LblDiskFullInfo(
          PanelDiskFull, u"LblDiskFullInfo", {ui::kMargin, ui::kMargin, kInner, 40},
          u"Für das Anlegen eines Backups wird der von Ihnen eingestellte Backup-Ordner genutzt. Der "
          u"Speicherplatz wird jedoch nicht für das Anlegen des Backups ausreichen!"),
      LblTempOrdnerCaption(PanelDiskFull, u"LblTempOrdnerCaption", Row(0), u"Backup-Ordner:"),
      LblTempOrdner(PanelDiskFull, u"LblTempOrdner", ValueRow(0), u""),
      LblDiskFreeCaption(PanelDiskFull, u"LblDiskFreeCaption", Row(1), u"Freier Speicherplatz:"),
      LblDiskFree(PanelDiskFull, u"LblDiskFree", ValueRow(1), u""),
      LblBackupSizeCaption(PanelDiskFull, u"LblBackupSizeCaption", Row(2),
                           u"Zu erwartende Größe des Backups:"),
      LblBackupSize(PanelDiskFull, u"LblBackupSize", ValueRow(2), u""),
      LblDiskFullNotice(
          PanelDiskFull, u"LblDiskFullNotice", {ui::kMargin, 130, kInner, 30},
          u"Stellen Sie sicher, dass genügend Speicherplatz für das Anlegen des Backups vorhanden ist!"),
      PanelLWError(*this, u"PanelLWError", kPanel),
      lblWarning(PanelLWError, u"lblWarning", {ui::kMargin, ui::kMargin, kInner, 40},
                 u"Das von Ihnen angegebene Laufwerk %s ist derzeit nicht verfügbar!"),
      pnlDeviceRestore(*this, u"pnlDeviceRestore", kPanel),
      LblDeviceInfo(
          pnlDeviceRestore, u"LblDeviceInfo", {ui::kMargin, ui::kMargin, kInner, 40},
          u"Für das Wiederherstellen der Daten wird der verfügbare Speicherplatz nicht mehr ausreichen!"),
      lblDeviceCaption(pnlDeviceRestore, u"lblDeviceCaption", Row(0), u"Laufwerk:"),
      lblDevice(pnlDeviceRestore, u"lblDevice", ValueRow(0), u""),
      lblDeviceFreeCaption(pnlDeviceRestore, u"lblDeviceFreeCaption", Row(1), u"Freier Speicherplatz:"),
      lblDeviceFree(pnlDeviceRestore, u"lblDeviceFree", ValueRow(1), u""),
      lblDataSizeCaption(pnlDeviceRestore, u"lblDataSizeCaption", Row(2), u"Zu erwartende Größe der Daten:"),
      lblDataSize(pnlDeviceRestore, u"lblDataSize", ValueRow(2), u""),
      LblDeviceNotice(pnlDeviceRestore, u"LblDeviceNotice", {ui::kMargin, 130, kInner, 30},
                      u"Stellen Sie sicher, dass genügend Speicherplatz frei ist!"),
      BtnOK(*this, u"BtnOK",
            {kWidth - ui::kMargin - ui::kButtonWidth, kHeight - ui::kMargin - ui::kButtonHeight,
             ui::kButtonWidth, ui::kButtonHeight},
            u"OK", ui::ModalResult::Ok) {
  for (ui::Label* text :
       {&LblDiskFullInfo, &LblDiskFullNotice, &lblWarning, &LblDeviceInfo, &LblDeviceNotice})
    text->SetWordWrap(true);
  for (ui::Label* notice : {&LblDiskFullNotice, &lblWarning, &LblDeviceNotice})
    notice->SetTextColor(ui::kNoticeColor);
  for (ui::Label* value :
       {&LblTempOrdner, &LblDiskFree, &LblBackupSize, &lblDevice, &lblDeviceFree, &lblDataSize})
    value->SetFont({.bold = true});
  LblTempOrdner.SetEllipsis(ui::Ellipsis::Path);
  PanelLWError.SetVisible(false);
  pnlDeviceRestore.SetVisible(false);
  SetDefaultButton(&BtnOK);
  SetCancelButton(&BtnOK);
  SetActiveControl(&BtnOK);
}

}  // namespace zn::app
