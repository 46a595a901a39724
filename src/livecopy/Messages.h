#pragma once
// The German report lines of the live-copy client, each kept once.

#include <string>
#include <string_view>

namespace zn::livecopy::messages {

inline constexpr char16_t kConnectionLost[] = u"Verbindung zum Service verloren!";

inline std::u16string CommandNotSent(std::u16string_view command) {
  return u"Der Befehl \"" + std::u16string(command) +
         u"\" konnte nicht an den Live Volume Courier Service gesendet werden.";
}

// The program behind the pipe is not the registered service: its shadow paths are not used.
inline std::u16string ForeignServer(std::u16string_view serverProgram) {
  std::u16string program = serverProgram.empty() ? u"unbekannt" : std::u16string(serverProgram);
  return u"Der Kanal PipeLVC wird nicht vom registrierten Live Volume Courier Service bedient (Programm: " +
         program + u"). Die Verbindung wurde getrennt, es werden keine Schattenkopien verwendet.";
}

}  // namespace zn::livecopy::messages
