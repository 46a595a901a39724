#pragma once
// The accounts dialog's list and its text file: the columns, the cell texts, the sort and the
// file's lines.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "outlook/Account.h"

namespace zn::app::tools {

inline constexpr std::array<std::u16string_view, 10> kAccountColumns = {
    u"Name",     u"E-Mail",   u"Kontotyp", u"Server", u"Port",
    u"Benutzer", u"Passwort", u"SSL",      u"SPA",    u"SMTP Secure"};

std::u16string AccountCell(const outlook::TAccount& account, size_t column, bool showPasswords);
// The rows (indexes into accounts) sorted by a column's cell texts, without regard to case;
// stable, so rows with the same text keep their order.
std::vector<size_t> AccountOrder(const std::vector<outlook::TAccount>& accounts, size_t column,
                                 bool ascending, bool showPasswords);
// The text file of the accounts in the order given, each line ending in CR LF.
std::u16string AccountsText(std::u16string_view profile, const std::vector<outlook::TAccount>& accounts,
                            const std::vector<size_t>& order, bool showPasswords);

}  // namespace zn::app::tools
