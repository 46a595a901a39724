/*
 * Builds the update-check window and acts as its UpdateCheckView. StartUpdateCheck gets the ports,
 * this form and the current proxy fields, and reports back through AddLog, DisableStart and
 * OfferClose. The stored proxy settings fill the fields at construction. Showing the window posts
 * kStartMessage to itself, and its handler starts the check only in automatic mode.
 */
#include "app/THTTPDlg.h"

#include "app/StartupAction.h"
#include "app/update/UpdateTexts.h"
#include "ui/portable/Metrics.h"

namespace zn::app {
namespace {

constexpr int kWidth = 420, kHeight = 366;
constexpr int kInner = kWidth - 2 * ui::kMargin;
constexpr int kGroupTop = 64, kGroupHeight = 134;
constexpr int kLabelLeft = 2 * ui::kMargin, kFieldLeft = 120;
// The proxy rows start 40 below the group's top and lie 30 apart, at y 104, 134 and 164.
constexpr int kRow1 = kGroupTop + 40, kRow2 = kRow1 + 30, kRow3 = kRow2 + 30;
constexpr int kLabelShift = 4;  // a label's text on the line of its field's text
// The port field is 60 wide and ends one margin inside the group's right edge. The server field
// stops 50 before it, leaving room for the port label at kPortLeft - 42.
constexpr int kPortWidth = 60, kPortLeft = kWidth - 2 * ui::kMargin - kPortWidth;
constexpr int kLogTop = kGroupTop + kGroupHeight + 10;
const std::vector<ui::Rect> kButtons = ui::ButtonRowRight(
    kWidth - ui::kMargin, kHeight - ui::kMargin - ui::kButtonHeight, {ui::kButtonWidth, ui::kButtonWidth});
// The log fills the space from 10 below the group (y 208) to 10 above the button row.
constexpr int kLogHeight = kHeight - 2 * ui::kMargin - ui::kButtonHeight - 10 - kLogTop;

}  // namespace

THTTPDlg::THTTPDlg(ui::Form* owner, update::UpdateCheckPorts ports, bool automatic, int dpi)
    : Form(owner, u"THTTPDlg",
           {.caption = update::kCaption,
            .clientSize = {kWidth, kHeight},
            .position = ui::FormPosition::ScreenCenter,
            .dpi = dpi}),
      LblInfo(*this, u"LblInfo", {ui::kMargin, ui::kMargin, kInner, 45}, update::kIntro),
      GrpProxy(*this, u"GrpProxy", {ui::kMargin, kGroupTop, kInner, kGroupHeight}, u""),
      CbProxy(*this, u"CbProxy", {kLabelLeft, kGroupTop + 14, kInner - 2 * ui::kMargin, 17},
              u"&Firewall-/Proxy-Einstellungen verwenden"),
      LblServer(*this, u"LblServer", {kLabelLeft, kRow1 + kLabelShift, 95, ui::kLabelHeight},
                u"Pro&xy-Server:"),
      EdServer(*this, u"EdServer", {kFieldLeft, kRow1, kPortLeft - 50 - kFieldLeft, ui::kEditHeight}),
      LblPort(*this, u"LblPort", {kPortLeft - 42, kRow1 + kLabelShift, 38, ui::kLabelHeight}, u"&Port:"),
      EdPort(*this, u"EdPort", {kPortLeft, kRow1, kPortWidth, ui::kEditHeight}, update::kDefaultProxyPort),
      LblUser(*this, u"LblUser", {kLabelLeft, kRow2 + kLabelShift, 95, ui::kLabelHeight}, u"&Benutzername:"),
      EdUser(*this, u"EdUser", {kFieldLeft, kRow2, 160, ui::kEditHeight}),
      LblPassword(*this, u"LblPassword", {kLabelLeft, kRow3 + kLabelShift, 95, ui::kLabelHeight},
                  u"Pass&wort:"),
      EdPassword(*this, u"EdPassword", {kFieldLeft, kRow3, 160, ui::kEditHeight}),
      MemoLog(*this, u"MemoLog", {ui::kMargin, kLogTop, kInner, kLogHeight}),
      BtnStart(*this, u"BtnStart", kButtons[0], u"&Start"),
      BtnCancel(*this, u"BtnCancel", kButtons[1], u"&Abbrechen", ui::ModalResult::Cancel),
      ports_(std::move(ports)),
      automatic_(automatic) {
  LblInfo.SetWordWrap(true);
  // The port field accepts digits only.
  EdPort.SetNumbersOnly(true);
  EdPassword.SetPassword(true);
  MemoLog.SetReadOnly(true);
  CbProxy.onClick = [this] { EnableProxyFields(); };
  BtnStart.onClick = [this] { Start(); };
  SetDefaultButton(&BtnStart);
  SetCancelButton(&BtnCancel);
  SetActiveControl(&BtnStart);

  // Stored proxy values are read through the settings and dpapi ports before the window shows, and
  // ShowFields then sets which fields are enabled.
  ShowFields(update::LoadProxyFields(ports_.settings, ports_.dpapi));
  // The handler runs once the posted message leaves the queue, after the window is on screen, so
  // an automatic check starts with the dialog visible.
  OnMessage(kStartMessage, [this](WPARAM, LPARAM) {
    if (automatic_) Start();
  });
  onShow = [this] { PostToSelf(kStartMessage); };
}

void THTTPDlg::ShowFields(const update::ProxyFields& fields) {
  CbProxy.SetChecked(fields.use);
  EdServer.SetText(fields.server);
  EdPort.SetText(fields.port);
  EdUser.SetText(fields.user);
  EdPassword.SetText(fields.password);
  // Keeps the enabled state in line with the loaded check box, as a click on it would.
  EnableProxyFields();
}

update::ProxyFields THTTPDlg::Fields() const {
  return {CbProxy.Checked(), EdServer.Text(), EdPort.Text(), EdUser.Text(), EdPassword.Text()};
}

void THTTPDlg::EnableProxyFields() {
  const bool use = CbProxy.Checked();
  // Labels and fields are enabled only while the proxy box is checked; their texts stay as they
  // are either way.
  for (ui::Control* control : std::initializer_list<ui::Control*>{
           &LblServer, &EdServer, &LblPort, &EdPort, &LblUser, &EdUser, &LblPassword, &EdPassword})
    control->SetEnabled(use);
}

void THTTPDlg::Start() {
  // The values are read at the moment of the start, so edits made before clicking Start count.
  update::StartUpdateCheck(ports_, *this, Fields());
}

void THTTPDlg::OfferClose() {
  // The cancel button becomes a close button and is enabled, whatever state it had before.
  BtnCancel.SetCaption(update::kCloseCaption);
  BtnCancel.SetEnabled(true);
}

}  // namespace zn::app
