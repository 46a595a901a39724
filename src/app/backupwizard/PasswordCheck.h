#pragma once
// The archive password of the profile card: it must survive the system code page (the archive
// engine and the task file keep it as 8-bit text) and match its repetition; the quality bar.

#include <string_view>

#include "app/backupwizard/WizardViewState.h"
#include "platform/CodePage.h"

namespace zn::app::wizard {

enum class PasswordProblem {
  None,               // also for an empty password: no encryption
  NotInCodePage,      // a character the code page cannot hold; focus to editPW
  RepetitionDiffers,  // focus to editPWWdh
};

PasswordProblem CheckArchivePassword(const platform::CodePage& codePage, std::u16string_view password,
                                     std::u16string_view repetition);

// Maximum: the recommended length for the character classes used; position: the length capped
// at the maximum; colour red below half, yellow below nine tenths, green otherwise.
QualityBar PasswordQualityBar(std::u16string_view password);

}  // namespace zn::app::wizard
