/*
 * Keeps the setting names as UTF-16 constants so that readers and writers spell each key the same
 * way. The same names serve the vendor key and ".prefs" files.
 */
#pragma once
// Names of the settings in the vendor key and in ".prefs" files.

namespace zn::foundation::keys {

inline constexpr char16_t kBakFolder[] = u"bakFolder";
inline constexpr char16_t kBakFolderOpt[] = u"bakFolderOpt";
inline constexpr char16_t kTmpFolder[] = u"tmpFolder";
inline constexpr char16_t kDoFolderChange[] = u"DoFolderChange";
inline constexpr char16_t kAlternativePath[] = u"AlternativePath";
inline constexpr char16_t kMoveFileAtEnd[] = u"MoveFileAtEnd";
// Preferences::MaxBackups turns 0 or less into no count.
inline constexpr char16_t kMaxBackups[] = u"maxBackups";
// 0..9; Preferences maps the unset -1 to 5 and clamps the rest.
inline constexpr char16_t kCompression[] = u"Compression";
// Read with BoolDefaultTrue: absent counts as true, as for noMessages and DisableNotifications.
inline constexpr char16_t kTestBackup[] = u"testBackup";
inline constexpr char16_t kShutDown[] = u"shutDown";
// Text of the form "bytes#unit", parsed by ParseBlockSize.
inline constexpr char16_t kBlockSize[] = u"BlockSize";
inline constexpr char16_t kStopProgram[] = u"stopProgram";
inline constexpr char16_t kNoMessages[] = u"noMessages";
// Older true/false form; MinimizeAuto falls back to it only when MinimizeAuto reads -1.
inline constexpr char16_t kMinimize[] = u"Minimize";
// 0 visible, 1 minimised, 2 hidden; other values count as visible.
inline constexpr char16_t kMinimizeAuto[] = u"MinimizeAuto";
inline constexpr char16_t kOutlookToSave[] = u"OutlookToSave";
inline constexpr char16_t kAutoClose[] = u"ZNautoClose";
inline constexpr char16_t kAutoCloseWarn[] = u"ZNAutoCloseWarn";
inline constexpr char16_t kAutoStart[] = u"ZNautoStart";
inline constexpr char16_t kAutoStart2[] = u"ZNautoStart2";
inline constexpr char16_t kNoOutlookControl[] = u"ZNnoOutlookControl";
inline constexpr char16_t kPrintAfterBackup[] = u"ZNprintAfterBackup";
inline constexpr char16_t kEmail[] = u"Email";
inline constexpr char16_t kEmailOnlyOnFail[] = u"EmailOnlyOnFail";
inline constexpr char16_t kDisableNotifications[] = u"DisableNotifications";
// Days between update reminders, kept only within 0..99.
inline constexpr char16_t kUpdOUPeriod[] = u"UpdOUPeriod";
inline constexpr char16_t kUpdLastInfoDate[] = u"UpdLastInfoDate";
// Negative values are read as 0.
inline constexpr char16_t kPriority[] = u"Priority";
inline constexpr char16_t kNoFlicker[] = u"NoFlicker";
// Empty, "-1" or "INIERROR" give "Windows".
inline constexpr char16_t kStyle[] = u"Style";
inline constexpr char16_t kLayout[] = u"Layout";
inline constexpr char16_t kExtras[] = u"extras";
inline constexpr char16_t kProgFolder[] = u"progfolder";
inline constexpr char16_t kBlindAsked[] = u"blindAsked";
inline constexpr char16_t kProxyEnable[] = u"ProxyEnable";
inline constexpr char16_t kProxyServer[] = u"ProxyServer";
inline constexpr char16_t kProxyPort[] = u"ProxyPort";
inline constexpr char16_t kProxyUsername[] = u"ProxyUsername";
inline constexpr char16_t kProxyPasswort[] = u"ProxyPasswort";
// The update check's web server: "host" or "host:port"; empty: the maker's server.
inline constexpr char16_t kUpdateServer[] = u"UpdateServer";
inline constexpr char16_t kSaveAccPwd[] = u"SaveAccPwd";
inline constexpr char16_t kAccPwd[] = u"AccPwd";
// The key of the stored-password cipher (see PasswordCipher.h).
inline constexpr char16_t kCipherKey[] = u"CipherKey";
// The key string of the task files' older password form (see automation/TaskPassword.h).
inline constexpr char16_t kTaskCipherKey[] = u"TaskCipherKey";

}  // namespace zn::foundation::keys
