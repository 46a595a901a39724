/*
 * Encodes the password in the system code page. A lossy encoding, or a non-empty password that
 * encodes to no bytes, is refused with a message.
 */
#include "cli/PasswordArgument.h"

namespace zn::cli {

std::optional<std::string> PasswordArgument(CliContext& context, std::u16string_view password) {
  bool lossless = true;
  std::string bytes = context.platform.codePage.Encode(password, &lossless);
  if (lossless && (password.empty() || !bytes.empty())) return bytes;
  context.console.Err(
      u"Das Passwort enthält Zeichen, die die Zeichentabelle dieses Systems nicht kennt.\r\n");
  return std::nullopt;
}

}  // namespace zn::cli
