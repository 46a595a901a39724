/*
 * Supplies the German texts of the archive errors and builds ArchiveError from them. Described is
 * shared by the constructor, which stores the full text as UTF-8 for what(), and by Describe,
 * which rebuilds it in UTF-16 from the stored message, file name and volume. Fail throws the
 * exception, and CodeOfSystemError turns a Windows error number into a code.
 */
#include "archive/ArchiveError.h"

#include "text/Utf.h"
#include "text/Visible.h"

namespace zn::archive {

namespace {

std::u16string Described(const std::u16string& message, std::u16string_view fileName,
                         std::u16string_view volume) {
  // With neither a file name nor a volume the message stays bare; otherwise, for message M, name
  // "a.txt" and volume "v2", the result is M, then " (", the visible name, ", Sicherungsdatei ",
  // the visible volume and ")".
  if (fileName.empty() && volume.empty()) return message;
  std::u16string where = text::Visible(fileName, text::kNameQuoteLimit);
  if (!volume.empty()) {
    // The comma is added only after a name, so a volume alone gives "(Sicherungsdatei …)".
    if (!where.empty()) where += u", ";
    where += u"Sicherungsdatei " + text::Visible(volume, text::kNameQuoteLimit);
  }
  return message + u" (" + where + u")";
}

}  // namespace

std::u16string ErrorText(ErrorCode code) {
  // Every enumerator has its own text; a value outside the enum leaves the switch and gets
  // "Unbekannter Fehler.".
  switch (code) {
    case ErrorCode::ReadFailed:
      return u"Die Datei kann nicht gelesen werden.";
    case ErrorCode::WriteFailed:
      return u"Die Datei kann nicht geschrieben werden.";
    case ErrorCode::DiskFull:
      return u"Auf dem Datenträger ist nicht genügend Speicherplatz frei.";
    case ErrorCode::NotFound:
      return u"Die Datei wurde nicht gefunden.";
    case ErrorCode::AccessDenied:
      return u"Der Zugriff auf die Datei wurde verweigert.";
    case ErrorCode::FileInUse:
      return u"Die Datei wird von einem anderen Programm verwendet.";
    case ErrorCode::NotAnArchive:
      return u"Die Datei ist kein ZIP-Archiv oder unvollständig.";
    case ErrorCode::Corrupt:
      return u"Das Archiv ist beschädigt.";
    case ErrorCode::Unsupported:
      return u"Das Kompressions- oder Verschlüsselungsverfahren des Eintrags wird nicht unterstützt.";
    case ErrorCode::PasswordMissing:
      return u"Der Eintrag ist verschlüsselt, aber es wurde kein Passwort angegeben.";
    case ErrorCode::WrongPassword:
      return u"Das Passwort ist falsch.";
    case ErrorCode::AuthenticationFailed:
      return u"Die AES-Echtheitsprüfung ist fehlgeschlagen: Die Daten sind beschädigt oder wurden verändert.";
    case ErrorCode::CrcMismatch:
      return u"Prüfsummenfehler (CRC): Die Daten sind beschädigt.";
    case ErrorCode::UnsafeName:
      return u"Der Name des Eintrags ist ungültig oder führt aus dem Zielordner heraus; er wird nicht "
             u"entpackt.";
    case ErrorCode::Cancelled:
      return u"Der Vorgang wurde abgebrochen.";
    case ErrorCode::CryptoFailed:
      return u"Die Verschlüsselungsfunktionen des Systems stehen nicht zur Verfügung.";
    case ErrorCode::InvalidArgument:
      return u"Ungültige Angabe für das Archiv.";
    case ErrorCode::SourceChanged:
      return u"Die Datei hat sich während des Sicherns verändert.";
    case ErrorCode::NameTooLong:
      return u"Der Name ist für das Dateisystem zu lang (mehr als 255 Zeichen in einem Teil des Pfads); der "
             u"Eintrag wird nicht entpackt.";
    case ErrorCode::DuplicateName:
      return u"Der Name kommt im Archiv mehrfach vor (Groß- und Kleinschreibung zählen nicht); die zuvor "
             u"entpackte Datei wird nicht überschrieben.";
    case ErrorCode::VolumeMissing:
      return u"Eine Sicherungsdatei des geteilten Archivs fehlt.";
  }
  return u"Unbekannter Fehler.";
}

ErrorCode CodeOfSystemError(uint32_t nativeError, ErrorCode otherwise) {
  // Two Windows numbers can share one code; any number not listed, including 0, returns the
  // caller's otherwise.
  switch (nativeError) {
    case 2:
    case 3:
      return ErrorCode::NotFound;
    case 5:
      return ErrorCode::AccessDenied;
    case 32:
    case 33:
      return ErrorCode::FileInUse;
    case 39:
    case 112:
      return ErrorCode::DiskFull;
    case 206:  // ERROR_FILENAME_EXCED_RANGE
      return ErrorCode::NameTooLong;
    default:
      return otherwise;
  }
}

// what() holds the code's text with file and volume, converted to UTF-8, while message_ keeps the
// bare code text that Describe starts from.
ArchiveError::ArchiveError(ErrorCode code, std::u16string_view fileName, uint32_t nativeError,
                           std::u16string_view volume)
    : std::runtime_error(text::ToUtf8(Described(ErrorText(code), fileName, volume))),
      code_(code),
      message_(ErrorText(code)),
      fileName_(fileName),
      volume_(volume),
      nativeError_(nativeError) {}

std::u16string Describe(const ArchiveError& error) {
  return Described(error.message(), error.fileName(), error.volume());
}

void Fail(ErrorCode code, std::u16string_view fileName, uint32_t nativeError, std::u16string_view volume) {
  // Always throws, as its [[noreturn]] declaration requires; the arguments pass to ArchiveError
  // unchanged.
  throw ArchiveError(code, fileName, nativeError, volume);
}

std::u16string LeftoverRemovedText(std::u16string_view path) {
  // The path is shown through text::Visible with the same quote limit as the names in error texts.
  return u"Die Datei " + text::Visible(path, text::kNameQuoteLimit) +
         u" blieb von einem abgebrochenen Entpacken zurück und wurde entfernt.";
}

}  // namespace zn::archive
