#pragma once
// The program's message box: five kinds with their default captions and icons, and button sets
// chosen by bits.

#include <cstdint>
#include <string>

#include "platform/Prompter.h"

namespace zn::foundation {

enum MessageKind : int {
  kMsgError = 0,         // "Fehler", exclamation icon
  kMsgInformation = 1,   // "Information"
  kMsgQuestion = 2,      // "Frage"
  kMsgWarning = 3,       // "Warnung", stop icon
  kMsgConfirmation = 4,  // "Bestätigung", question icon
};

// Button-set bits; callers set one.
enum MessageButtons : uint32_t {
  kBtnAbortRetryIgnore = 1,
  kBtnOk = 2,
  kBtnOkCancel = 4,
  kBtnRetryCancel = 8,
  kBtnYesNo = 16,
  kBtnYesNoCancel = 32,
};

inline constexpr char16_t kProductName[] = u"Zentrova";

// The message-box flags for a kind and a button set (always with MB_SETFOREGROUND).
uint32_t MessageBoxFlags(int kind, uint32_t buttons);
// The default caption of a kind; empty for an unknown kind.
std::u16string DefaultCaption(int kind);

// Shows the message; an empty caption takes the kind's default. Returns the button identifier.
int ShowMessageBox(platform::Prompter& prompter, const std::u16string& text, const std::u16string& caption,
                   int kind, uint32_t buttons);

}  // namespace zn::foundation
