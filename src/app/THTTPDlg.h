#pragma once
// The update check's window: the proxy group, the log and "&Start". In automatic mode the check
// starts by itself once the window is on screen.

#include "app/update/UpdateCheck.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/Memo.h"

namespace zn::app {

class THTTPDlg : public ui::Form, private update::UpdateCheckView {
 public:
  THTTPDlg(ui::Form* owner, update::UpdateCheckPorts ports, bool automatic, int dpi = 0);

  ui::Label LblInfo;
  ui::GroupBox GrpProxy;
  ui::CheckBox CbProxy;
  ui::Label LblServer;
  ui::Edit EdServer;
  ui::Label LblPort;
  ui::Edit EdPort;
  ui::Label LblUser;
  ui::Edit EdUser;
  ui::Label LblPassword;
  ui::Edit EdPassword;
  ui::Memo MemoLog;
  ui::Button BtnStart;
  ui::Button BtnCancel;

 private:
  void ShowFields(const update::ProxyFields& fields);
  update::ProxyFields Fields() const;
  void EnableProxyFields();
  void Start();

  void AddLog(const std::u16string& line) override { MemoLog.AppendLine(line); }
  void DisableStart() override { BtnStart.SetEnabled(false); }
  void OfferClose() override;

  update::UpdateCheckPorts ports_;
  bool automatic_;
};

}  // namespace zn::app
