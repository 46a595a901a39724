/*
 * Checks the archive password against the code page and against its repetition, and derives the
 * quality bar's range, position and colour from the password's length.
 */
#include "app/backupwizard/PasswordCheck.h"

#include <algorithm>

#include "foundation/PasswordQuality.h"

namespace zn::app::wizard {

PasswordProblem CheckArchivePassword(const platform::CodePage& codePage, std::u16string_view password,
                                     std::u16string_view repetition) {
  bool lossless = false;
  codePage.Encode(password, &lossless);
  // The code page is checked first, so a password with an unencodable character reports that
  // problem even when the repetition also differs.
  if (!lossless) return PasswordProblem::NotInCodePage;
  if (password != repetition) return PasswordProblem::RepetitionDiffers;
  return PasswordProblem::None;
}

QualityBar PasswordQualityBar(std::u16string_view password) {
  QualityBar bar;
  bar.max = foundation::PasswordQualityTarget(password);
  // Capping keeps the bar inside its range; for example, a 20-character password against a target
  // of 12 sits at 12.
  bar.position = static_cast<int>(std::min(password.size(), static_cast<size_t>(bar.max)));
  bar.colour = foundation::PasswordQualityColour(password.size(), bar.max);
  return bar;
}

}  // namespace zn::app::wizard
