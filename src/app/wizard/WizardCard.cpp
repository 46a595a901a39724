/*
 * Builds a wizard card whose title label sits at the top-left margin, kInner wide, in a bold
 * 10-point font kept on one line.
 */
#include "app/wizard/WizardCard.h"

#include "app/wizard/WizardLayout.h"

namespace zn::app::wizard {

WizardCard::WizardCard(ui::CardPanel& panel, std::u16string name, std::u16string_view caption,
                       std::u16string titleName, std::u16string_view title)
    : Card(panel, std::move(name), caption),
      Title(*this, std::move(titleName), {ui::kMargin, ui::kMargin, kInner, kTitleHeight}, title) {
  Title.SetFont({.bold = true, .points = 10});
  Title.SetWordWrap(false);
}

}  // namespace zn::app::wizard
