#include "app/tools/AccountTable.h"

#include "app/tools/ToolMessages.h"
#include "text/Format.h"
#include "ui/portable/ListSort.h"

namespace zn::app::tools {
namespace {

std::u16string_view SecureName(int secure) {
  switch (secure) {
    case 1:
      return u"SSL";
    case 2:
      return u"TLS";
    case 3:
      return u"Automatisch";
    default:
      return u"";
  }
}

std::u16string_view Password(const outlook::TAccount& account, bool showPasswords) {
  return showPasswords ? std::u16string_view(account.Password) : messages::kHiddenPassword;
}

std::u16string_view YesNo(bool value) {
  return value ? u"ja" : u"nein";
}

}  // namespace

std::u16string AccountCell(const outlook::TAccount& account, size_t column, bool showPasswords) {
  switch (column) {
    case 0:
      return account.AccountName;
    case 1:
      return account.Email;
    case 2:
      return account.AccType;
    case 3:
      return account.Server;
    case 4:
      return account.Port;
    case 5:
      return account.Username;
    case 6:
      return std::u16string(Password(account, showPasswords));
    case 7:
      return account.UseSSL ? u"x" : u"";
    case 8:
      return account.UseSPA ? u"x" : u"";
    case 9:
      return std::u16string(SecureName(account.Secure));
    default:
      return u"";
  }
}

std::vector<size_t> AccountOrder(const std::vector<outlook::TAccount>& accounts, size_t column,
                                 bool ascending, bool showPasswords) {
  std::vector<ui::SortRow> rows;
  for (const outlook::TAccount& account : accounts) {
    ui::SortRow row;
    for (size_t c = 0; c < kAccountColumns.size(); ++c)
      row.cells.push_back(AccountCell(account, c, showPasswords));
    rows.push_back(std::move(row));
  }
  return ui::SortedOrder(rows, column, ui::SortKind::Text, ascending);
}

std::u16string AccountsText(std::u16string_view profile, const std::vector<outlook::TAccount>& accounts,
                            const std::vector<size_t>& order, bool showPasswords) {
  const std::u16string separator(50, u'=');
  std::u16string out;
  auto line = [&out](std::u16string_view text) {
    out += text;
    out += u"\r\n";
  };
  auto field = [&line](std::u16string_view label, std::u16string_view value) {
    line(std::u16string(label) + std::u16string(value));
  };
  line(separator);
  line(text::Format(u"Mailkonto-Einstellungen des Outlook Profils \"%s\"", {profile}));
  line(separator);
  line(u"");
  for (size_t index : order) {
    const outlook::TAccount& a = accounts.at(index);
    line(separator);
    field(u"Name         : ", a.DisplayName);
    field(u"Email        : ", a.Email);
    field(u"Typ          : ", a.AccType);
    field(u"Server       : ", a.Server);
    field(u"Server Port  : ", a.Port);
    field(u"Benutzer     : ", a.Username);
    field(u"Passwort     : ", Password(a, showPasswords));
    field(u"SSL          : ", YesNo(a.UseSSL));
    field(u"SPA          : ", YesNo(a.UseSPA));
    field(u"SMTP Secure  : ", a.Secure == 0 ? u"nein" : SecureName(a.Secure));
    line(separator);
    line(u"");
  }
  return out;
}

}  // namespace zn::app::tools
