#pragma once
// The backup viewer's window: the folder with its backups on the left, the eight tabs of what
// the chosen backup holds on the right. It holds the controls only; the viewer's logic decides
// what they show.

#include <deque>
#include <string>
#include <string_view>

#include "ui/Button.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/ImageList.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/ListView.h"
#include "ui/Memo.h"
#include "ui/PageControl.h"
#include "ui/Panel.h"
#include "ui/ProgressBar.h"

namespace zn::app {

class TShowDlg : public ui::Form {
 public:
  static constexpr int kTabInformation = 0, kTabElements = 1, kTabOptions = 2, kTabOffice = 3,
                       kTabBrowser = 4, kTabFiles = 5, kTabReport = 6, kTabComment = 7;

  // dpi 0: the screen's.
  explicit TShowDlg(ui::Form* owner, int dpi = 0);

  // An element's picture line by its key ("Signaturen", "IE", "QuickAccess"). The quick-access
  // line has two captions over one picture: LblQuickAccess (Office 2007) and
  // LblQuickAccess2010, the caption of the line "QuickAccess2010" without a picture of its own.
  ui::Image& Picture(std::u16string_view key);
  ui::Label& PictureCaption(std::u16string_view key);
  // Shows index 0 (not in the backup), 1 (in the backup) or 2 (source absent at the backup).
  void SetPicture(std::u16string_view key, int index);

  ui::Panel PnlTitle;
  ui::Label LblFolder;
  ui::Edit DirEdit;
  ui::Button BtnChange;
  ui::Label LblBackups;
  ui::ListBox BackUpList;
  ui::Label LblInformation;
  ui::Button BtnTest;
  ui::Button BtnDelete;
  ui::Panel PnlProgress;
  ui::Label LblProgress;
  ui::ProgressBar Gauge;

  ui::PageControl Pages;
  ui::TabSheet TabInformation;
  ui::Label LblInfoHeading;
  ui::Label LblDateCaption, LblDate;
  ui::Label LblSizeCaption, LblSize;
  ui::Label LblPasswordCaption, LblPassword;
  ui::Label LblVersionCaption, LblVersion;
  ui::Label LblProfileCaption, LblProfile;
  ui::Label LblCommentCaption, LblComment;

  ui::TabSheet TabElements;
  ui::Label LblElementsHeading;
  ui::ListView DataFileList;
  ui::TabSheet TabOptions;
  ui::Label LblOptionsHeading;
  ui::TabSheet TabOffice;
  ui::Label LblOfficeHeading;
  ui::TabSheet TabBrowser;
  ui::Label LblBrowserHeading;

  ui::TabSheet TabFiles;
  ui::Label LblFilesHeading;
  ui::ListBox OwnFileList;
  ui::Panel PnlPassword;
  ui::Label LblPasswordPanel;
  ui::Button BtnPassword;

  ui::TabSheet TabReport;
  ui::Label LblReportHeading;
  ui::Memo MemoReport;
  ui::TabSheet TabComment;
  ui::Label LblCommentHeading;
  ui::Memo MemoComment;

  ui::Button BtnHelp;
  ui::Button BtnClose;

 private:
  struct PictureLine {
    PictureLine(ui::Control& page, std::u16string_view key, std::u16string_view caption, int column, int row);
    std::u16string key;
    ui::Image image;
    ui::Label label;
  };
  void AddPictures(ui::TabSheet& page, int firstRow, int columns,
                   std::initializer_list<std::pair<std::u16string_view, std::u16string_view>> lines);
  PictureLine& Line(std::u16string_view key);

  ui::ImageList pictures_;
  std::deque<PictureLine> lines_;
};

}  // namespace zn::app
