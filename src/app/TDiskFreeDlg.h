#pragma once
// The free-space warning: the caller makes one of the three panels visible and fills its values;
// when the dialog shows, its texts take the height they need and the window fits the shown panel.

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace zn::app {

class TDiskFreeDlg : public ui::Form {
 public:
  explicit TDiskFreeDlg(ui::Form* owner, int dpi = 0);

  // Backup: the backup folder has too little room.
  ui::Panel PanelDiskFull;
  ui::Label LblDiskFullInfo;
  ui::Label LblTempOrdnerCaption, LblTempOrdner;
  ui::Label LblDiskFreeCaption, LblDiskFree;
  ui::Label LblBackupSizeCaption, LblBackupSize;
  ui::Label LblDiskFullNotice;

  // A drive that is not there; the caller formats the drive into lblWarning.
  ui::Panel PanelLWError;
  ui::Label lblWarning;

  // Restore: the target drive has too little room.
  ui::Panel pnlDeviceRestore;
  ui::Label LblDeviceInfo;
  ui::Label lblDeviceCaption, lblDevice;
  ui::Label lblDeviceFreeCaption, lblDeviceFree;
  ui::Label lblDataSizeCaption, lblDataSize;
  ui::Label LblDeviceNotice;

  ui::Button BtnOK;

  // The backup panel with the folder, its free space and the size needed; freeBytes -1: the drive
  // panel with the folder's drive, which cannot be reached.
  void ShowFolderShortage(const std::u16string& folder, int64_t freeBytes, uint64_t neededBytes,
                          char16_t decimal);

 private:
  void Arrange();
};

}  // namespace zn::app
