#pragma once
// The wizard's window caption.

#include <string>
#include <string_view>

namespace zn::app::wizard {

// "Zentrova 11.20 : " + the backup button's caption, or in automation mode "Zentrova : " + the
// automation button's caption; the caption trimmed and without "&". Unattended runs add " [auto]".
std::u16string WizardCaption(std::u16string_view buttonCaption, bool automation, bool unattended);

}  // namespace zn::app::wizard
