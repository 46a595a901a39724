/*
 * The German texts of the update check dialog and its log. Each %s is a slot that text::Format
 * fills with its arguments in order.
 */
#pragma once
// The texts of the update check.

namespace zn::app::update {

inline constexpr char16_t kCaption[] = u"Zentrova : Online nach Update suchen";
inline constexpr char16_t kIntro[] =
    u"Hiermit können Sie eine Verbindung zur Webseite aufnehmen und nachschauen lassen, ob eine neue Version "
    u"der "
    u"Software vorhanden ist.";
inline constexpr char16_t kNoProxyServer[] =
    u"Wenn Sie den Haken bei Firewall/Proxy setzen, dann müssen Sie auch die Adresse des Proxyservers "
    u"angeben!";
// The \r\n puts the second slot on a line of its own below the first.
inline constexpr char16_t kSocketError[] = u"Socket Error: %s\r\n%s";
inline constexpr char16_t kCloseCaption[] = u"&Schließen";

inline constexpr char16_t kLogFetching[] = u"Versionsinformationen werden abgerufen...";
inline constexpr char16_t kLogInstalled[] = u"Version der installierten Software: ";
inline constexpr char16_t kLogOnServer[] = u"Version auf dem Webserver          : ";
inline constexpr char16_t kLogNewer[] = u"NEUE VERSION IST VERFÜGBAR.";
inline constexpr char16_t kAskDownload[] =
    u"Die neue Version %s ist verfügbar. Möchten Sie diese herunterladen?";
inline constexpr char16_t kLogCurrent[] =
    u"Kein Update vorhanden. Ihre Software ist auf dem aktuellen Stand!";

// When the answer of the web server cannot be judged.
inline constexpr char16_t kLogConnectionFailed[] = u"Die Verbindung zum Webserver ist fehlgeschlagen.";
inline constexpr char16_t kLogTimedOut[] = u"Der Webserver hat nicht innerhalb von %s Sekunden geantwortet.";
// JudgeVersionFile fills the slot with the status number, so a 404 reads "HTTP-Status 404".
inline constexpr char16_t kLogHttpStatus[] =
    u"Der Webserver hat die Versionsinformationen nicht geliefert (HTTP-Status %s).";
inline constexpr char16_t kLogEmpty[] = u"Die Versionsinformationen des Webservers sind leer.";
inline constexpr char16_t kLogTooLarge[] =
    u"Die Versionsinformationen des Webservers sind zu groß und wurden nicht ausgewertet.";
inline constexpr char16_t kLogBinary[] =
    u"Die Versionsinformationen des Webservers sind kein Text und wurden nicht ausgewertet.";
// JudgeVersionFile fills both slots with the first line of the version file, passed through
// text::Visible with kQuotedNumber. This text is for a line that is not a signed decimal;
// kLogNumberTooLarge is for one that is but does not fit an int32.
inline constexpr char16_t kLogNoNumber[] = u"Die Build-Nummer auf dem Webserver ist keine Zahl: %s";
inline constexpr char16_t kLogNumberTooLarge[] = u"Die Build-Nummer auf dem Webserver ist zu groß: %s";
inline constexpr char16_t kLogUndecided[] = u"Ob ein Update vorhanden ist, konnte nicht festgestellt werden.";

}  // namespace zn::app::update
