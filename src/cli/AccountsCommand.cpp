/*
 * Runs the "accounts" command. It requires exactly one argument, the profile name, and lets
 * OutlookSession choose the Outlook version. It confirms that the profile key exists under the
 * profiles root, reads the accounts from the profile's account manager key through AccountReader,
 * and prints one text block per account.
 */
#include "cli/AccountsCommand.h"

#include "cli/OutlookSession.h"
#include "outlook/AccountReader.h"
#include "outlook/ChosenVersion.h"
#include "outlook/ProfileLayout.h"
#include "outlook/Profiles.h"
#include "text/Numbers.h"

namespace zn::cli {

namespace {

std::u16string YesNo(bool flag) {
  return flag ? u"ja" : u"nein";
}

std::u16string AccountText(const outlook::TAccount& a) {
  std::u16string text = u"Konto: " + a.AccountName + u"\r\n";
  auto line = [&](std::u16string_view label, const std::u16string& value) {
    text += u"  " + std::u16string(label) + value + u"\r\n";
  };
  line(u"Typ:          ", a.AccType);
  line(u"Anzeigename:  ", a.DisplayName);
  line(u"E-Mail:       ", a.Email);
  line(u"Server:       ", a.Server);
  line(u"Port:         ", a.Port);
  line(u"Benutzer:     ", a.Username);
  line(u"Passwort:     ", a.Password);
  // Appends the Secure number in parentheses only when it is nonzero: UseSSL true with Secure 2
  // gives "ja (2)".
  line(u"SSL:          ", YesNo(a.UseSSL) + (a.Secure ? u" (" + text::IntText(a.Secure) + u")" : u""));
  line(u"SPA:          ", YesNo(a.UseSPA));
  return text;
}

}  // namespace

int RunAccountsCommand(const Args& args, CliContext& context) {
  // Any count other than one argument, including none, is a usage error.
  if (args.size() != 1) {
    context.console.Err(u"Aufruf: zentrova-cli accounts PROFIL\r\n");
    return kExitUsage;
  }
  OutlookSession session(context);
  if (!session.ChooseVersion()) return kExitFailed;
  outlook::Profiles profiles(session.platform(), outlook::ChosenOutlookVersion());
  if (!profiles.ProfileExists(outlook::KeyPath(profiles.Root(), args[0]))) {
    context.console.Err(u"Das Profil \"" + args[0] + u"\" wurde nicht gefunden.\r\n");
    return kExitFailed;
  }
  std::vector<outlook::TAccount> accounts;
  outlook::AccountReader(session.platform(), outlook::ChosenOutlookVersion())
      .ReadAccounts(profiles.AccountManagerKey(args[0]), accounts);
  std::u16string out;
  // Blocks are separated by a blank line. If no account was read, the output stays empty and the
  // "no accounts" text is shown instead.
  for (const auto& account : accounts) out += (out.empty() ? u"" : u"\r\n") + AccountText(account);
  context.console.Out(out.empty() ? u"Das Profil enthält keine E-Mail-Konten.\r\n" : out);
  return kExitOk;
}

}  // namespace zn::cli
