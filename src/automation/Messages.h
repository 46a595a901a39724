#pragma once
// The German texts of task files, scheduler entries and shortcuts, each kept once. "%s" marks
// where a folder, a character or a command goes.

#include <string>
#include <string_view>

namespace zn::automation::messages {

// The pattern with its "%s" replaced by value.
inline std::u16string Filled(std::u16string_view pattern, std::u16string_view value) {
  size_t at = pattern.find(u"%s");
  if (at == std::u16string_view::npos) return std::u16string(pattern);
  std::u16string text(pattern.substr(0, at));
  text += value;
  text += pattern.substr(at + 2);
  return text;
}

// Saving the task file.
inline constexpr char16_t kFolderNotWritable[] =
    u"Die Software kann in den angegebenen Ordner \"%s\" aufgrund eingeschränkter Zugriffsrechte nicht "
    u"schreiben.\r\nGeben Sie daher bitte einen anderen Ordner an!";
inline constexpr char16_t kTaskFileNotWritten[] =
    u"Die Parameterdatei konnte nicht im Verzeichnis %s abgelegt werden. Prüfen Sie die Schreibrechte und "
    u"versuchen Sie es erneut!";

// The file dialogs of the scheduler card.
inline constexpr char16_t kTaskFileFilter[] = u"ZNTask-Dateien (*.zvt)|*.zvt|Alle Dateien (*.*)|*.*";
inline constexpr char16_t kTaskFileTitle[] = u"Geben Sie den Namen der ZNTask-Datei an:";
inline constexpr char16_t kShortcutFilter[] = u"Verknüpfung (*.lnk)|*.lnk|Alle Dateien (*.*)|*.*";
inline constexpr char16_t kShortcutTitle[] = u"Geben Sie die Bezeichnung der Verknüpfung an:";

// The scheduler entry.
inline constexpr char16_t kTaskNameMissing[] =
    u"Sie müssen einen eindeutigen Namen für den Eintrag im Windows Aufgabenplaner angeben!";
inline constexpr char16_t kCharacterNotAllowed[] = u"Das Zeichen %s darf nicht im Namen verwendet werden!";
inline constexpr char16_t kValueTooSmall[] = u"Der Wert darf nicht kleiner als %s sein!";
inline constexpr char16_t kNoWeekday[] = u"Sie müssen mindestens einen Wochentag angeben!";
inline constexpr char16_t kNoMonth[] = u"Sie müssen mindestens einen Monat angeben!";
inline constexpr char16_t kTaskCreated[] =
    u"Die Aufgabe wurde erfolgreich angelegt und wird zum angegebenen Zeitpunkt automatisch durch Windows "
    u"gestartet!";
inline constexpr char16_t kTaskNotCreated[] =
    u"Die Einbindung in den Aufgabenplaner ist fehlgeschlagen: \r\n\r\n";

// The desktop shortcut.
inline constexpr char16_t kShortcutNameTaken[] =
    u"Sie können diese Namen für die Verknüpfung nicht verwenden, da diese bereits auf dem Desktop vorhanden "
    u"ist und eine Verknüpfung zum normalen Programmaufruf beinhaltet.\r\rBitte verwenden Sie einen anderen "
    u"Namen für den Desktop-Link.";
inline constexpr char16_t kShortcutFailed[] =
    u"Die Desktop-Verknüpfung konnte nicht angelegt werden!\r\nNutzen Sie daher bitte die ZNTask-Datei...";

}  // namespace zn::automation::messages
