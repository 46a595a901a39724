/*
 * Composes the wizard's window caption from the product name, the version outside automation, and
 * the cleaned button caption.
 */
#include "app/backupwizard/WizardCaption.h"

#include <algorithm>

#include "backup/ArchiveMetadata.h"
#include "foundation/MessageBox.h"
#include "text/Format.h"
#include "text/Trim.h"

namespace zn::app::wizard {

std::u16string WizardCaption(std::u16string_view buttonCaption, bool automation, bool unattended) {
  std::u16string button = text::Trim(buttonCaption);
  // Every '&' mnemonic marker is removed after trimming, e.g. " &Sichern " becomes "Sichern".
  button.erase(std::remove(button.begin(), button.end(), u'&'), button.end());
  std::u16string caption(foundation::kProductName);
  // Automation mode leaves the version out, giving "Zentrova : " plus the button text.
  caption += automation ? std::u16string(u" : ") : text::Format(u" %s : ", {backup::kProgramVersionText});
  caption += button;
  if (unattended) caption += u" [auto]";
  return caption;
}

}  // namespace zn::app::wizard
